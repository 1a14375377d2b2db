#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/item_category.h"
#include "game/items/model/item_stats.h"

namespace corvane::items {

/// The catalogue entry of one item. A value; one without an `ItemID` stands for an item that is not in the catalogue.
struct GSItem {
  static void Describe(Fields<GSItem>& f);

  using Stats = ItemStats;

  /// The shard that unlocks a guard or a pilot, and how many of it.
  struct UnlockDetailsCost {
    static void Describe(Fields<UnlockDetailsCost>& f);

    std::int64_t ItemID = 0;
    std::int64_t ItemCount = 0;
  };

  struct Attributes {
    static void Describe(Fields<Attributes>& f);

    std::vector<int> SpecialAttackIDs;
  };

  struct SpecialAttackStats : Stats {
    static void Describe(Fields<SpecialAttackStats>& f);

    std::optional<Stats> AttackerStats;
  };

  /// The total stats of the unit that has this index within its squad.
  struct UnitIndexStatsData {
    static void Describe(Fields<UnitIndexStatsData>& f);

    int UnitIndex = 0;
    ItemStats Stats;
  };

  std::optional<int> ItemID;
  std::optional<int> CategoryID;
  std::optional<int> SubCategoryID;
  /// Empty or "-1" for none.
  std::string IconID;
  int ShapeID = 0;
  /// The guard's model or the pilot's portrait.
  std::string ModelID;
  std::string NameID;
  std::string DescriptionID;
  std::optional<int> StarRating;
  std::optional<float> BasePower;
  /// The share of the base power that each level above 1 adds.
  std::optional<float> PowerLevelIncrease;
  /// Pilots and guards: the fraction by which they raise their equipment's power.
  std::optional<float> PowerModifier;
  std::optional<int> MaxCumulativeItemsPerInventorySlot;
  std::optional<int> MaxCumulativeSlots;
  std::optional<int> BaseStatsID;
  std::vector<std::int64_t> StatsModifierIDs;
  std::string GuardType;
  std::string StudioName;
  /// Resolved from `BaseStatsID` by the catalogue service.
  std::optional<Stats> BaseStats;
  /// Resolved from `StatsModifierIDs` by the catalogue service.
  std::vector<Stats> StatsModifiers;
  Attributes CustomAttributes;
  std::vector<std::string> GridRestrictions;
  std::optional<int> BionicsSlots;
  std::optional<std::int64_t> LastUpdated;
  std::optional<UnlockDetailsCost> UnlockCost;
  std::set<int> UpgradeTree;

  ShapeId Shape() const { return static_cast<ShapeId>(ShapeID); }
  ItemCategory Category() const { return static_cast<ItemCategory>(CategoryID.value_or(0)); }
  bool IsPilotOrGuard() const { return Category() == ItemCategory::Pilot || Category() == ItemCategory::Guard; }
};

/// A document of "GameItems": a catalogue entry whose stats are not resolved.
struct SyncedGSItem : data::ISyncType, GSItem {
  static void Describe(Fields<SyncedGSItem>& f);

  GSItem ToGSItem() const { return *this; }
};

namespace GSItemExtension {

/// The power shown for an item at a level; for a pilot or a guard, its modifier.
float CalculatePower(const GSItem& item, int level);
/// The modifier of a pilot or a guard; 0 for anything else.
float CalculatePowerMod(const GSItem& item);

}  // namespace GSItemExtension

}  // namespace corvane::items
