#pragma once

#include <string>

#include "game/items/model/currencies.h"
#include "game/items/model/gs_item.h"
#include "game/items/model/item_data.h"

namespace corvane::engine {
class Label;
}

namespace corvane::items {

class IGameItemService;

/// As a stat number. For a pilot or a guard, use the modifier below.
std::string CalculatePowerAsString(const GSItem& item, int level);
/// "25%"; 0 for anything but a pilot or a guard.
std::string CalculatePowerModAsString(const GSItem& item);
/// The name of credits or sparks; empty for any other currency.
std::string GetLocalized(Currencies currency);

/// Keep the label showing the item's name, or its description, in the current language.
void ShowItemName(engine::Label& label, IGameItemService& catalogue, const ItemData& item);
void ShowItemDescription(engine::Label& label, IGameItemService& catalogue, const ItemData& item);

}  // namespace corvane::items
