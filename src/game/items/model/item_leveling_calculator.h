#pragma once

#include "game/crafting/model/item_level_details.h"
#include "game/items/model/item_data.h"
#include "game/items/model/item_stats.h"

namespace corvane::items {

/// An item's stats at a level, and the price of getting there. A `SpecialIncreaseGap` below 1 means no special steps.
namespace ItemLevelingCalculator {

struct Cost {
  int Credits = 0;
  /// The consumable and how many of it; it has no id when the item's levelling needs none.
  ItemData ItemsData;
};

ItemStats CalculateStats(const ItemStats& base, const crafting::ItemLevelDetails& details, int level);
Cost CalculateCost(const crafting::ItemLevelDetails& details, int from, int to);

}  // namespace ItemLevelingCalculator

}  // namespace corvane::items
