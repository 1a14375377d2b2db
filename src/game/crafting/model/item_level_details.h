#pragma once

#include <optional>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/item_stats.h"

namespace corvane::crafting {

struct BaseStatDetails {
  static void Describe(Fields<BaseStatDetails>& f);

  int BaseStatID = 0;
};

/// What one step of levelling adds.
struct IncreasePerLevel {
  static void Describe(Fields<IncreasePerLevel>& f);

  /// Factors of the base stats.
  items::ItemStats Stats;
  /// Flat amounts.
  items::ItemStats StatMods;
};

struct ConsumableCost {
  static void Describe(Fields<ConsumableCost>& f);

  int ItemID = 0;
  int Amount = 0;
};

/// A document of "ItemLevelDetails": how one item levels. `items::ItemLevelingCalculator` applies it.
struct ItemLevelDetails : data::ISyncType {
  static void Describe(Fields<ItemLevelDetails>& f);

  struct Cost {
    static void Describe(Fields<Cost>& f);

    int UpgradePoints = 0;
    /// The only one that levelling charges.
    int Credits = 0;
    int Sparks = 0;
    int Xp = 0;
  };

  int ItemID = 0;
  crafting::BaseStatDetails BaseStatDetails;
  crafting::IncreasePerLevel IncreasePerLevel;
  crafting::IncreasePerLevel SpecialIncreasePerLevel;
  /// Every so many levels bring the special increase and cost the consumable.
  int SpecialIncreaseGap = 0;
  Cost BaseCost;
  double BaseCostIncrease = 0;
  std::optional<crafting::ConsumableCost> ConsumableCost;
};

}  // namespace corvane::crafting
