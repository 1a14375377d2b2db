#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/items/model/item_category.h"
#include "game/items/model/item_data.h"
#include "game/items/model/item_stats.h"

namespace corvane::guards {

/// A cell of the formation grid.
struct Location {
  static void Describe(Fields<Location>& f);

  int Row = 0;
  int Column = 0;

  bool operator==(const Location&) const = default;
};

/// A guard with its pilot and four pieces of equipment. Held as `Shared<Unit>`: screens edit units in place.
struct Unit {
  static void Describe(Fields<Unit>& f);

  enum class EquippedState { FullyEquipped, PartiallyEquipped, NotEquipped };
  using Slot = std::optional<items::ItemData>;
  static constexpr std::size_t SlotCount = 6;

  /// The item with another equipment id; empty for an empty slot.
  static Slot SetItemId(Slot item, std::string equipmentId);

  /// Its number within its squad.
  int Index = 0;
  Slot Guard;
  Slot Pilot;
  Slot Weapon;
  Slot Armor;
  Slot Core;
  Slot Sensor;
  std::vector<int> SpecialAttackIDs;
  /// Empty unless the unit is placed; the formation uses key 0.
  OrderedMap<int, Location> Locations;
  std::optional<float> UnitPowerLevel;
  std::optional<items::ItemStats> Stats;

  /// Empty for a category without a slot.
  const Slot& GetItemByCategory(items::ItemCategory category) const;
  const Slot& operator[](items::ItemCategory category) const { return GetItemByCategory(category); }
  void SetItemByCategory(items::ItemCategory category, Slot item);
  /// Copies of all slots, empty ones included: pilot, guard, weapon, core, sensor, armour.
  std::array<Slot, SlotCount> GetItemDataEnumerator() const;

  bool IsPlaced() const { return !Locations.empty(); }
  bool HasUnlockedGuard() const { return Guard && Guard->Unlocked.value_or(false); }
  bool IsNotEquipped() const { return FilledSlots() == 0; }
  bool IsPartiallyEquipped() const { return !IsNotEquipped() && !IsFullyEquippedLockedIrrelevant(); }
  bool IsFullyEquippedLockedIrrelevant() const { return FilledSlots() == SlotCount; }
  bool IsFullyEquipped() const { return IsFullyEquippedLockedIrrelevant() && HasUnlockedGuard(); }
  EquippedState GetEquippedState() const;
  /// The mean star rating of the six slots; an empty one counts as 0.
  float StarRating() const;

  void ClearEquipmentIds();
  /// Gives each filled slot the equipment id that the other unit has there.
  void CopyEquipmentIds(const Unit& other);

  /// Without the power level and the stats, which the backend computed for the original.
  Shared<Unit> Clone() const;
  /// What the unit is made of and where it stands, such as "_P(7)_G(12)_W(40,3)_pos(2,1)".
  std::string ToString() const;

 private:
  std::size_t FilledSlots() const;
};

}  // namespace corvane::guards
