/*
 * Implements a unit's slots, and what is derived from them, on one table that ties an item
 * category to the member holding it. Lookup, counting, star rating, copying of equipment ids and
 * the text form go through that table, so a new slot needs a row there. Describe and
 * GetItemDataEnumerator name the members by hand and need the same change.
 */
#include "game/guards/model/unit.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/fields.h"
#include "core/log.h"

namespace corvane::guards {

namespace {

using items::ItemCategory;

constexpr Logger UnitLog("Unit: ");

struct SlotInfo {
  ItemCategory Category;
  Unit::Slot Unit::* Member;
  char Letter;
  bool HasLevel;
};

// The size comes from SlotCount: with fewer rows the rest would be zero-filled, with a null member
// pointer that the loops below would dereference. The row order is also the order of the parts in
// ToString.
constexpr std::array<SlotInfo, Unit::SlotCount> Slots = {{
    {ItemCategory::Pilot, &Unit::Pilot, 'P', false},
    {ItemCategory::Guard, &Unit::Guard, 'G', false},
    {ItemCategory::Weapon, &Unit::Weapon, 'W', true},
    {ItemCategory::Armour, &Unit::Armor, 'A', true},
    {ItemCategory::Core, &Unit::Core, 'C', true},
    {ItemCategory::Sensor, &Unit::Sensor, 'S', true},
}};

// The result points into the static table, or is null for a category without a row, so callers
// must test it.
const SlotInfo* FindSlot(ItemCategory category) {
  const auto slot = std::ranges::find(Slots, category, &SlotInfo::Category);
  return slot == Slots.end() ? nullptr : &*slot;
}

}  // namespace

void Location::Describe(Fields<Location>& f) {
  f("row", &Location::Row);
  f("col", &Location::Column);
}

void Unit::Describe(Fields<Unit>& f) {
  f("unitIndex", &Unit::Index);
  f("guardID", &Unit::Guard);
  f("pilotID", &Unit::Pilot);
  f("weaponID", &Unit::Weapon);
  f("armourID", &Unit::Armor);
  f("coreID", &Unit::Core);
  f("sensorID", &Unit::Sensor);
  f("specialAttackIDs", &Unit::SpecialAttackIDs).OmitEmpty();
  f("locationData", &Unit::Locations);
  f("unitPowerLevel", &Unit::UnitPowerLevel);
  f("stats", &Unit::Stats);
}

// Takes the slot by value, so a caller that passes a copy keeps its own item unchanged and gets
// the edited one back.
Unit::Slot Unit::SetItemId(Slot item, std::string equipmentId) {
  if (item) item->EquipmentId = std::move(equipmentId);
  return item;
}

const Unit::Slot& Unit::GetItemByCategory(ItemCategory category) const {
  // The result is a reference, so the empty slot must outlive the call; a plain local would
  // dangle.
  static const Slot empty;
  const SlotInfo* slot = FindSlot(category);
  return slot ? this->*slot->Member : empty;
}

void Unit::SetItemByCategory(ItemCategory category, Slot item) {
  if (const SlotInfo* slot = FindSlot(category)) {
    this->*slot->Member = std::move(item);
  } else if (category == ItemCategory::Default) {
    UnitLog.Error("default isn't valid. Item Id:{} Eq:{}", item && item->Id ? std::to_string(*item->Id) : "",
                  item ? item->EquipmentId : "");
  }
}

std::array<Unit::Slot, Unit::SlotCount> Unit::GetItemDataEnumerator() const {
  // The order differs from the table's, with armour last, so do not pair the two by index.
  return {Pilot, Guard, Weapon, Core, Sensor, Armor};
}

std::size_t Unit::FilledSlots() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(Slots, [this](const SlotInfo& slot) { return (this->*slot.Member).has_value(); }));
}

Unit::EquippedState Unit::GetEquippedState() const {
  // The full test also asks for an unlocked guard. Six filled slots with a locked guard give
  // NotEquipped, as the partial test leaves out six filled slots whatever the guard's state.
  if (IsFullyEquipped()) return EquippedState::FullyEquipped;
  return IsPartiallyEquipped() ? EquippedState::PartiallyEquipped : EquippedState::NotEquipped;
}

float Unit::StarRating() const {
  float stars = 0;
  for (const SlotInfo& slot : Slots) {
    if (const Slot& item = this->*slot.Member) stars += static_cast<float>(item->GameItemData.StarRating.value_or(0));
  }
  // Divides by six however many slots are filled: four items of 3 stars and two empty slots give
  // 12 / 6 = 2.
  return stars / SlotCount;
}

void Unit::ClearEquipmentIds() {
  // A new unit has only empty slots, so this writes an empty id into each filled slot.
  CopyEquipmentIds(Unit());
}

void Unit::CopyEquipmentIds(const Unit& other) {
  for (const SlotInfo& slot : Slots) {
    const Slot& source = other.*slot.Member;
    // An empty slot here stays empty; an item whose counterpart is missing in the other unit has
    // its id blanked.
    if (Slot& item = this->*slot.Member) item->EquipmentId = source ? source->EquipmentId : "";
  }
}

Shared<Unit> Unit::Clone() const {
  const auto clone = MakeShared<Unit>(*this);
  clone->UnitPowerLevel.reset();
  clone->Stats.reset();
  return clone;
}

std::string Unit::ToString() const {
  std::string text;
  for (const SlotInfo& slot : Slots) {
    const Slot& item = this->*slot.Member;
    if (!item) continue;
    text += slot.HasLevel ? fmt::format("_{}({},{})", slot.Letter, item->IdOrNone(), item->Level.value_or(-1))
                          : fmt::format("_{}({})", slot.Letter, item->IdOrNone());
  }
  // The column comes before the row: row 1, column 2 gives "_pos(2,1)".
  for (const auto& [key, location] : Locations) text += fmt::format("_pos({},{})", location.Column, location.Row);
  return text;
}

}  // namespace corvane::guards
