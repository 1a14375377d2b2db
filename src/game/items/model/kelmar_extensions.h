#pragma once

#include <vector>

#include "core/shared.h"
#include "game/backend/model/gs_balance.h"
#include "game/crafting/model/costs.h"

namespace corvane::items {

/// The two sides of a price.
namespace KelmarExtensions {

std::vector<Shared<crafting::ItemCost>> GetItemCosts(const std::vector<Shared<crafting::Costs>>& costs);
/// Under lower-case keys; of two entries for one currency the later holds.
backend::GSBalance GetCurrencyCosts(const std::vector<Shared<crafting::Costs>>& costs);

}  // namespace KelmarExtensions

}  // namespace corvane::items
