/*
 * Computes stats at a level and the price of a range of levels from the same level details. Both
 * treat every multiple of `SpecialIncreaseGap` as a special step, so a change to that rule must be
 * made in both.
 */
#include "game/items/model/item_leveling_calculator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::items {

ItemStats ItemLevelingCalculator::CalculateStats(const ItemStats& base, const crafting::ItemLevelDetails& details,
                                                 int level) {
  // Level 1 and below get the base record itself, document id included; the sums below drop that
  // id.
  if (level < 2) return base;
  const auto steps = static_cast<float>(level - 1);
  const int gap = details.SpecialIncreaseGap;
  // With a gap of 5, level 10 has 9 ordinary steps and 2 special ones.
  const float specialSteps = gap > 0 ? std::floor(static_cast<float>(level) / static_cast<float>(gap)) : 0;

  // The order of the operations is part of the rule: client and backend must agree to the last bit.
  const ItemStats growth = base * steps * details.IncreasePerLevel.Stats;
  const ItemStats specialGrowth = base * specialSteps * details.SpecialIncreasePerLevel.Stats;
  // `Stats` scale with the base and `StatMods` are flat: health 100 with 0.1 and 2 per level is
  // 100 + 20 + 4 = 124 at level 3 without special steps.
  return base + (growth + specialGrowth) + specialSteps * details.SpecialIncreasePerLevel.StatMods +
         steps * details.IncreasePerLevel.StatMods;
}

ItemLevelingCalculator::Cost ItemLevelingCalculator::CalculateCost(const crafting::ItemLevelDetails& details, int from,
                                                                   int to) {
  constexpr double Largest = std::numeric_limits<int>::max();
  const int gap = details.SpecialIncreaseGap;
  const double credits = details.BaseCost.Credits;

  double total = 0;
  double consumables = 0;
  // Each pass pays for the step from `level` to the next. With 100 credits and an increase of 0.5,
  // going from 1 to 3 costs 100 + 150 = 250.
  for (int level = from; level < to; ++level) {
    if (details.ConsumableCost && gap > 0 && (level + 1) % gap == 0) consumables += details.ConsumableCost->Amount;
    total += details.BaseCostIncrease * credits * (level - 1.0) + credits;
  }

  // A price beyond the range must not wrap round into a small one.
  Cost cost{.Credits = static_cast<int>(std::clamp(total, -Largest, Largest))};
  cost.ItemsData.Count = static_cast<int>(std::clamp(consumables, -Largest, Largest));
  if (details.ConsumableCost) cost.ItemsData.Id = details.ConsumableCost->ItemID;
  return cost;
}

}  // namespace corvane::items
