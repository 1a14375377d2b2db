/*
 * Works out stats, power and stars for items and whole units. The rules work from an item's
 * catalogue entry, which `EntryOf` takes from the item itself or, failing that, from the lookup.
 * Equipment supplies values that depend on its level, while pilots and guards supply modifiers
 * that act on the equipment's sum. The functions keep no state of their own between calls.
 */
#include "game/items/model/unit_stats.h"

#include <cmath>

#include "core/log.h"
#include "game/crafting/model/item_level_details.h"
#include "game/guards/model/squad.h"
#include "game/items/model/item_leveling_calculator.h"

namespace corvane::items {
namespace {

GSItem EntryOf(const ItemData& item, const IItemLookup& lookup) {
  return item.GameItemData.ItemID ? item.GameItemData : lookup.FindItem(item.IdOrNone());
}

ItemStats LevelledStats(const ItemData& item, const GSItem& entry, const IItemLookup& lookup) {
  if (!entry.BaseStats) return {};
  // Without level details the base stats stand as they are; an item without a level counts as
  // level 1.
  const auto* details = lookup.FindLevelDetails(item.IdOrNone());
  return details != nullptr ? ItemLevelingCalculator::CalculateStats(*entry.BaseStats, *details, item.Level.value_or(1))
                            : *entry.BaseStats;
}

ItemStats ModifiersOf(const GSItem& entry) {
  return entry.StatsModifiers.empty() ? ItemStats() : entry.StatsModifiers.front();
}

}  // namespace

ItemStats StatsOfItem(const ItemData& item, const IItemLookup& lookup) {
  const GSItem entry = EntryOf(item, lookup);
  // The range runs from `Pilot` up to but not including `Shard`, so it depends on the order of the
  // enumerators.
  if (!item.Id || entry.Category() < ItemCategory::Pilot || entry.Category() >= ItemCategory::Shard) return {};
  return entry.IsPilotOrGuard() ? ModifiersOf(entry) : LevelledStats(item, entry, lookup);
}

std::optional<ItemStats> UnitStats(const guards::Unit& unit, const IItemLookup& lookup) {
  if (unit.IsNotEquipped()) return std::nullopt;
  ItemStats total;
  ItemStats modifiers;
  for (const auto& slot : unit.GetItemDataEnumerator()) {
    if (!slot) continue;
    const GSItem entry = EntryOf(*slot, lookup);
    // Modifier ids are tested first, so an entry that has them adds nothing to the base sum.
    if (!entry.StatsModifierIDs.empty()) {
      modifiers = modifiers + ModifiersOf(entry);
    } else if (entry.BaseStatsID.value_or(-1) >= 0 && entry.BaseStats) {
      total = total + LevelledStats(*slot, entry, lookup);
    } else {
      // One filled slot with neither voids the whole unit, not just that slot.
      return std::nullopt;
    }
  }
  // Modifiers add up before they apply: a stat of 100 with 0.1 and 0.05 gives 100 + 100 * 0.15 =
  // 115.
  return total + total * modifiers;
}

float ItemPower(const GSItem& item, int level) {
  if (!item.BasePower || !item.PowerLevelIncrease) {
    Log::Error("Null {} in item ID {}!", item.BasePower ? "PowerLevelIncrease" : "BasePower", item.ItemID.value_or(-1));
    return 0;
  }
  return GSItemExtension::CalculatePower(item, level);
}

int TotalPower(const guards::Unit& unit, const IItemLookup& lookup) {
  // The slots are dereferenced below without a further test, so this check has to come first.
  if (!unit.IsFullyEquippedLockedIrrelevant()) return 0;
  // The order of these sums decides their rounding, and so the last digit.
  float power = 0;
  for (const auto* slot : {&unit.Armor, &unit.Core, &unit.Sensor, &unit.Weapon}) {
    const ItemData& item = **slot;
    if (item.Level) power += ItemPower(EntryOf(item, lookup), *item.Level);
  }
  const float pilot = lookup.FindItem(unit.Pilot->IdOrNone()).PowerModifier.value_or(0);
  const float guard = lookup.FindItem(unit.Guard->IdOrNone()).PowerModifier.value_or(0);
  // The two bonuses are added, not multiplied: power 1000 with 0.25 and 0.5 gives 1000 * 1.75 =
  // 1750.
  return static_cast<int>(std::floor(power * (pilot + (guard + 1))));
}

int HighestPowerUnitIndex(const guards::Squad& squad, const IItemLookup& lookup) {
  int best = 0;
  int index = 0;
  for (const auto& unit : squad.Units) {
    // The strict comparison keeps the first of equals: 900, 1200, 1200 picks the second unit.
    if (const int power = TotalPower(*unit, lookup); power > best) {
      best = power;
      index = unit->Index;
    }
  }
  return index;
}

float UnitStarRating(const guards::Unit& unit, bool isPibs, const IItemLookup& lookup) {
  double stars = 0;
  int slots = 0;
  for (const auto& slot : unit.GetItemDataEnumerator()) {
    if (slot) stars += EntryOf(*slot, lookup).StarRating.value_or(0);
    // Three filled slots of four stars make 12 / 6 = 2 over all six slots, but 12 / 3 = 4 with
    // `isPibs`.
    if (slot || !isPibs) ++slots;
  }
  return slots > 0 ? static_cast<float>(stars / slots) : 0;
}

}  // namespace corvane::items
