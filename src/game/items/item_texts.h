#pragma once

#include <string>

#include "game/items/model/currencies.h"
#include "game/items/model/gs_item.h"

namespace corvane::items {

/// "1,356" for equipment; for a pilot or a guard its modifier, as a percentage.
std::string CalculatePowerAsString(const GSItem& item, int level);
/// The name of credits or sparks; empty for any other currency.
std::string GetLocalized(Currencies currency);

}  // namespace corvane::items
