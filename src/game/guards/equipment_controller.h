/*
 * Keeps two lists, what is fitted and what is free, beside the index of the unit being edited, and
 * offers the queries and edits that work on them. The signal bus, the squads and the inventory are
 * held by reference, so all three must outlive the controller. Changes reach it by two routes:
 * calls through IEquipmentController, and UpdateInventory, the entry point it has as an observer
 * of the inventory.
 */
#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/object.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/i_inventory_controller.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::guards {

// A forward declaration is enough while this header only refers to the type; code that calls a
// method on it has to include the full interface.
class ISquadController;

/// Edits the template squad in place, and derives what is fitted and what is free from it. A service.
class EquipmentController final : public Object, public IEquipmentController, public items::IInventoryObserver {
 public:
  EquipmentController(SignalBus& bus, ISquadController& squads, items::IInventoryController& inventory,
                      Lazy<tutorial::IFTUEController> tutorial);

  int CurrentUnitIndex() const override { return _currentUnitIndex; }
  // Stores the index as given, with no range check, so it may name no existing unit.
  void SetCurrentUnitIndex(int index) override { _currentUnitIndex = index; }
  void SelectSignatureUnit(int position) override;
  // Hands out the controller's own list, not a copy. An iterator or element reference kept while
  // the list is rebuilt may dangle, so copy what must last longer. The same holds for
  // AvailableItems.
  const std::vector<EquippedItem>& EquippedItems() const override { return _equipped; }
  const std::vector<items::ItemData>& AvailableItems() const override { return _available; }
  std::vector<EquippedItem> GetEquippedItemsByCategory(items::ItemCategory category) const override;
  std::vector<items::ItemData> GetUnequippedItemsByCategory(items::ItemCategory category) const override;
  bool IsItemEquippedOnUnit(const items::ItemData& item, const Shared<Unit>& unit) const override;
  Shared<Unit> GetEquippingUnit(const std::optional<items::ItemData>& item) const override;

  void EquipItem(const items::ItemData& item, Callback<void(bool)> onResult = {},
                 AcceptSide accept = AcceptSide::Right) override;
  void UnequipItem(const items::ItemData& item) override;
  void EquipItemOnUnit(const items::ItemData& item, const Shared<Unit>& unit) override;
  void UnequipItemFromUnit(const items::ItemData& item, const Shared<Unit>& unit) override;
  void UnequipAllItemsFromCurrentUnit(bool force) override;
  void AutoEquipItemByCategory(items::ItemCategory category) override;
  bool CanUserEquipNewUnit(int& index) const override;
  Async<> AutoEquipUnit(int index) override;
  void Reload() override;
  void Clear() override;

  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

 private:
  Shared<Unit> UnitAt(int position) const;
  void ListEquippedItems();
  void ListAvailableItems();
  void Fit(items::ItemData item, Unit& unit);
  bool FitBestFreeItem(items::ItemCategory category, Unit& unit);
  void AskToMove(const items::ItemData& item, Callback<void(bool)> onResult, AcceptSide accept);
  void Move(const items::ItemData& item, int fromPosition);
  void StripCurrentUnit();
  void OnAutoEquipStored(bool stored);
  Async<> PauseForEffect();

  SignalBus& _bus;
  ISquadController& _squads;
  items::IInventoryController& _inventory;
  Lazy<tutorial::IFTUEController> _tutorial;

  std::vector<EquippedItem> _equipped;
  std::vector<items::ItemData> _available;
  int _currentUnitIndex = 0;
  int _nextTemporaryId = 0;
};

}  // namespace corvane::guards
