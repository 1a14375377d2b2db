#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/event.h"
#include "core/shared.h"
#include "game/guards/model/squad_signals.h"
#include "game/guards/model/unit.h"
#include "game/items/model/item_data.h"

namespace corvane::guards {

struct EquippedItem {
  items::ItemData Item;
  Shared<guards::Unit> Unit;
};

/// Changes what the units of the template squad wear. Storing the squad is left to the screens, except where said.
class IEquipmentController {
 public:
  virtual ~IEquipmentController() = default;

  /// The list position of the unit being edited.
  virtual int CurrentUnitIndex() const = 0;
  virtual void SetCurrentUnitIndex(int index) = 0;
  /// Makes the unit at this list position, or the nearest one, the squad's signature unit and the one being edited,
  /// and has the hangar show it.
  virtual void SelectSignatureUnit(int position) = 0;

  /// Everything that is fitted, guards aside.
  virtual const std::vector<EquippedItem>& EquippedItems() const = 0;
  /// The inventory's entries with the counts that are still free.
  virtual const std::vector<items::ItemData>& AvailableItems() const = 0;
  virtual std::vector<EquippedItem> GetEquippedItemsByCategory(items::ItemCategory category) const = 0;
  /// Of pilots and guards, only the unlocked ones.
  virtual std::vector<items::ItemData> GetUnequippedItemsByCategory(items::ItemCategory category) const = 0;
  virtual bool IsItemEquippedOnUnit(const items::ItemData& item, const Shared<Unit>& unit) const = 0;
  /// Empty when no unit wears the item.
  virtual Shared<Unit> GetEquippingUnit(const std::optional<items::ItemData>& item) const = 0;

  /// Where the question about taking an item from another unit puts its Accept: the equipment screen asks with it on
  /// the left, every other caller with Cancel there.
  enum class AcceptSide { Right, Left };
  /// Fits the item on the current unit; one that another unit wears, only when the player agrees. `onResult` hears
  /// whether it was fitted: at once, or once the player has answered.
  virtual void EquipItem(const items::ItemData& item, Callback<void(bool)> onResult = {},
                         AcceptSide accept = AcceptSide::Right) = 0;
  /// Empties the current unit's slot of the item's category. A guard stays.
  virtual void UnequipItem(const items::ItemData& item) = 0;
  /// Does not mark the squad as modified.
  virtual void EquipItemOnUnit(const items::ItemData& item, const Shared<Unit>& unit) = 0;
  /// Does not rebuild the lists.
  virtual void UnequipItemFromUnit(const items::ItemData& item, const Shared<Unit>& unit) = 0;
  /// Asks the player first, unless forced.
  virtual void UnequipAllItemsFromCurrentUnit(bool force) = 0;

  /// Fills the current unit's slot, if it is empty, with the best free item.
  virtual void AutoEquipItemByCategory(items::ItemCategory category) = 0;
  /// Whether free items would complete some unit, and the list position of the first.
  virtual bool CanUserEquipNewUnit(int& index) const = 0;
  /// Makes that unit the current one, fills its empty slots with the best free items, and stores the squad. It ends
  /// when the store has been answered.
  virtual Async<> AutoEquipUnit(int index) = 0;

  /// Rebuilds both lists; while the inventory is empty, as in the middle of a load, only empties them.
  virtual void Reload() = 0;
  virtual void Clear() = 0;

  /// The lists were rebuilt.
  Event<const EquipmentChange&> OnEquipmentChange;
};

}  // namespace corvane::guards
