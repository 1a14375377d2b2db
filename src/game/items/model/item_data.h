#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/fields_fwd.h"
#include "game/items/model/gs_item.h"

namespace corvane::items {

/// An item as the player holds it: an inventory entry, or the content of a unit's slot. A value.
///
/// It is written in the form that the backend is sent: an unfitted item as id and level, a freshly fitted one as its
/// id, one whose fitting the backend knows as its equipment id. A write whose context is `Whole` gives every member:
/// the form in which a backend stores items and answers with them, at whatever depth of a record they lie.
struct ItemData {
  static void Describe(Fields<ItemData>& f);

  /// Defined in item_change_signal.h.
  struct ChangeSignal;

  /// Starts the id of a fitting that the backend has not saved yet.
  static constexpr std::string_view TempPrefix = "temp_";

  /// One piece of a catalogue entry.
  static ItemData Create(const GSItem& item);
  static ItemData Create(const GSItem::UnlockDetailsCost& cost);

  std::optional<int> Id;
  std::optional<int> Level;
  std::optional<int> Count;
  /// Guards and pilots only.
  std::optional<bool> Unlocked;
  /// The id of its fitting on a unit; blank when it is not fitted.
  std::string EquipmentId;
  /// Attached by the catalogue service.
  GSItem GameItemData;

  ItemCategory Category() const { return GameItemData.Category(); }
  int IdOrNone() const { return Id.value_or(-1); }
  /// Fitted to a unit, saved or not.
  bool IsEquipped() const;
  bool HasSavedFitting() const { return IsEquipped() && !EquipmentId.starts_with(TempPrefix); }

  /// The count, the lock and the catalogue entry do not matter.
  bool operator==(const ItemData& other) const {
    return Id == other.Id && Level == other.Level && EquipmentId == other.EquipmentId;
  }
};

/// The compact form in which items are sent to be dismantled.
struct ItemDataRaw {
  static void Describe(Fields<ItemDataRaw>& f);

  static ItemDataRaw From(const ItemData& item) {
    return {item.Id.value_or(0), item.Level.value_or(1), item.Count.value_or(1)};
  }

  int Id = 0;
  int Level = 0;
  int Count = 0;
};

struct CloudsyncItem {
  static void Describe(Fields<CloudsyncItem>& f);

  std::optional<int> Id;
  std::optional<int> Level;
  std::optional<int> Count;
  std::string EquipmentId;

  operator ItemData() const { return {.Id = Id, .Level = Level, .Count = Count}; }
};

}  // namespace corvane::items
