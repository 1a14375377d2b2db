/*
 * Declares the service that holds the player's item entries and hands them out read-only. Callers
 * use `Inventory()` and the count queries, while changes come in through private handlers, which
 * the constructor attaches to the bus and `Subscribe` to the modifiers. Observers hear of the
 * result through one event.
 */
#pragma once

#include "core/core_fwd.h"
#include "core/object.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/i_inventory_controller.h"

namespace corvane::items {

class IGameItemService;

/// Loads the inventory with the character, and applies what its modifiers report. A service.
class InventoryController final : public Object, public IInventoryController {
 public:
  InventoryController(backend::IGS_EquipmentModule& equipment, crafting::IBackendCraftingModule& crafting,
                      IGameItemService& catalogue, SignalBus& bus);

  void Subscribe(IInventoryModifier& modifier) override;
  void Subscribe(IInventoryObserver& observer) override;
  void Unsubscribe(IInventoryModifier& modifier) override;
  void Unsubscribe(IInventoryObserver& observer) override;
  void Reload() override;
  Async<> ReloadQuietly() override;
  void Clear() override;

  // A live view: later reports may move or erase entries, so do not keep references or iterators
  // into it.
  const items::Inventory& Inventory() const override { return _inventory; }
  std::vector<ItemData> GetItemsByCategory(ItemCategory category) const override;
  int GetAvailableItemCountDismantling(const Shared<guards::Squad>& squad, const ItemData& toConsume) const override;
  int GetAvailableItemsCount(const Shared<guards::Squad>& squad, const ItemData& toConsume,
                             const std::optional<ItemData>& original, std::optional<int> targetLevel) const override;
  int GetAvailableItemsCountForPilotAndGuard(const Shared<guards::Squad>& squad, const ItemData& toConsume,
                                             const std::optional<ItemData>& original) const override;
  void Unlock(TransactionRequestPermission permission, const ItemData& item,
              Callback<void(const ItemData&)> onUnlock) override;
  void GetCollection(Callback<void(Shared<crafting::GetUniqueItemsResponse>)> onGetCollection) override;

 private:
  void OnCharacterData(const Shared<backend::CharacterData>& character);
  void SetupItems(const std::vector<ItemData>& basic, const std::vector<ItemData>& unique);
  void RefreshCatalogueEntries();
  void OnModified(std::vector<ItemData> deltas);
  void OnItemsChanged(const std::vector<ItemData>& states);
  void OnUnlocked(const crafting::UnlockUniqueItemResponse& response, const Callback<void(const ItemData&)>& onUnlock);
  // These three edit the list silently; the calling handler notifies the observers afterwards.
  void Add(ItemData item);
  void Consume(const ItemData& item);
  void Change(const ItemData& item);
  // Ends a report: call it once, after the edits for the whole list are done.
  void FinishReport(const std::vector<ItemData>& changes);

  // Held by reference, so the services and the bus must outlive this object.
  backend::IGS_EquipmentModule& _equipment;
  crafting::IBackendCraftingModule& _crafting;
  IGameItemService& _catalogue;
  SignalBus& _bus;
  items::Inventory _inventory;
  // The argument is not always the whole inventory; an observer that needs that reads
  // `Inventory()`.
  Event<const std::vector<ItemData>&> _observers;
};

}  // namespace corvane::items
