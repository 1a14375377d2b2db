#include "game/guards/equipment/inventory_panel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/guards/equipment/equipment_view.h"
#include "game/guards/equipment/item_buttons_panel.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/widgets/item_container.h"
#include "game/tutorial/i_ftue_controller.h"
#include "platform/platform_services.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;

CORVANE_COMPONENT(InventoryPanel);

void InventoryPanel::Describe(Fields<InventoryPanel>& f) {
  f("activeItemContainer", &InventoryPanel::_activeItemContainer).Required();
  f("itemContainer", &InventoryPanel::_itemContainer).Required();
  f("itemButtons", &InventoryPanel::_itemButtonsPanel).Required();
  f("tileButton", &InventoryPanel::_tileButton).Required();
  f("listButton", &InventoryPanel::_listButton).Required();
  f("title", &InventoryPanel::_title).Required();
  f("empty", &InventoryPanel::_empty).Required();
  f.Operation("ChangeTiled", &InventoryPanel::ChangeTiled);
  f.Operation("Close", &InventoryPanel::Close);
}

void InventoryPanel::Construct(Ref<SignalBus> bus, Ref<IEquipmentController> equipment, Ref<items::ItemCard::Pool> pool,
                               Ref<items::IInventoryController> inventory, Ref<tutorial::IFTUEController> tutorial,
                               Shared<platform::PlatformServices> platform) {
  _bus = std::move(bus);
  _equipment = std::move(equipment);
  _pool = std::move(pool);
  _inventory = std::move(inventory);
  _tutorial = std::move(tutorial);
  _platform = std::move(platform);
}

void InventoryPanel::Initialize(Ref<EquipmentView> view) {
  _equipmentView = std::move(view);
}

void InventoryPanel::SubscribeSignals() {
  if (!std::exchange(_isSubscribed, true)) {
    _bus->Subscribe(this, &InventoryPanel::OnItemSelectedSignalReceived);
    _bus->Subscribe(this, &InventoryPanel::OnItemDismantledPopulateListSignalReceived);
    _inventory->Subscribe(static_cast<items::IInventoryObserver&>(*this));
  }
  _equipment->Reload();
  RetrieveTiledState();
  ShowModeButtons();
  ChangeTiled(_itemContainer->IsTiled());
}

void InventoryPanel::UnsubscribeSignals() {
  if (!std::exchange(_isSubscribed, false)) return;
  _inventory->Unsubscribe(static_cast<items::IInventoryObserver&>(*this));
  _bus->UnsubscribeAll(*this);
  _itemContainer->Dispose();
  ClearActiveItemCard();
}

void InventoryPanel::RetrieveTiledState() {
  if (_tutorial->TutorialIsInProgress()) return _itemContainer->SetTiled(false);
  auto& preferences = _platform->Preferences;
  if (!preferences.HasKey(TiledStatePersistenceKey)) {
    preferences.SetInt(TiledStatePersistenceKey, _itemContainer->IsTiled() ? 1 : 0);
  } else {
    _itemContainer->SetTiled(preferences.GetInt(TiledStatePersistenceKey) == 1);
  }
}

void InventoryPanel::ShowModeButtons() {
  _tileButton->SetActive(!_itemContainer->IsTiled());
  _listButton->SetActive(_itemContainer->IsTiled());
}

void InventoryPanel::ChangeTiled(bool isTiled) {
  _itemContainer->SetTiled(isTiled);
  _platform->Preferences.SetInt(TiledStatePersistenceKey, isTiled ? 1 : 0);
  ShowModeButtons();
  if (_equipmentView) LoadInventoryForCategory(_equipmentView->CurrentItemCategory(), false);
}

void InventoryPanel::Close() {
  if (_equipmentView) _equipmentView->HideInventoryPanel();
}

void InventoryPanel::Show() {
  Node().SetActive(true);
}

void InventoryPanel::Hide() {
  _itemContainer->Dispose();
  ClearActiveItemCard();
  Node().SetActive(false);
}

bool InventoryPanel::IsShown() const {
  return Node().ActiveSelf();
}

void InventoryPanel::LoadInventoryForCategory(ItemCategory category, bool forceReload) {
  if (!IsActiveAndEnabled() || category == ItemCategory::Default) return;
  _title->SetTerm(fmt::format("Interface/Equipment/CategoryHeaderPlural/{}", static_cast<int>(category)));
  _itemContainer->LoadContainer({.ItemCategory = category,
                                 .SkipCurrentEquippedItem = true,
                                 .ContextType = items::ItemCard::ContextType::InventoryPanel_List,
                                 .EquipmentView = _equipmentView,
                                 .ForceReload = forceReload});
  _empty->SetActive(_itemContainer->ItemCards().empty());
  _lastItemCategory = category;
}

void InventoryPanel::ClearActiveItemCard() {
  if (const Ref<items::ItemCard> card = std::exchange(_activeItemCard, {})) _pool->Despawn(card);
  _itemButtonsPanel->SetItem(std::nullopt);
}

void InventoryPanel::PopulateActiveItemInCurrentItemContent(const std::optional<ItemData>& item) {
  ClearActiveItemCard();
  if (!IsActiveAndEnabled() || !_equipmentView) return;
  const bool hasItem = item && item->Id;
  _activeItemCard = _pool->Spawn({.ItemData = item,
                                  .Parent = _activeItemContainer,
                                  .IsTiled = false,
                                  .Context = items::ItemCard::ContextType::InventoryPanel_SelectedItem,
                                  .CurrentItemCategory = _equipmentView->CurrentItemCategory(),
                                  .AddDragHandlerComponent = hasItem,
                                  .IsDragEquipSetup = hasItem,
                                  .EquipmentView = _equipmentView});
  _activeItemCard->ToggleAmount(false);
  _itemButtonsPanel->SetItem(hasItem ? item : std::nullopt);
}

void InventoryPanel::OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal) {
  if (!IsActiveAndEnabled()) return;
  PopulateActiveItemInCurrentItemContent(signal.ItemData);
}

void InventoryPanel::UpdateInventory(const std::vector<ItemData>&) {
  if (!IsActiveAndEnabled()) return;
  _equipment->Reload();
  ClearActiveItemCard();
  LoadInventoryForCategory(_lastItemCategory, true);
}

void InventoryPanel::OnItemDismantledPopulateListSignalReceived(const items::ItemDismantledPopulateListSignal& signal) {
  if (!IsActiveAndEnabled() || !_equipmentView) return;
  const auto select = [this](const ItemData& item) { _bus->Fire(items::ItemSelectedSignal{item}); };
  const auto& available = _equipment->AvailableItems();
  const auto left = std::ranges::find_if(available, [&](const ItemData& item) { return item.Id == signal.ItemId; });
  if (left != available.end() && left->Count.value_or(0) >= 1) return select(*left);

  const auto& cards = _itemContainer->ItemCards();
  if (cards.empty()) {
    _bus->Fire(items::ItemCategoryChangeSignal{_equipmentView->CurrentItemCategory()});
    if (const auto worn = _equipmentView->CurrentItemData()) select(*worn);
    return;
  }
  const auto isFitted = [](const Ref<items::ItemCard>& card) { return card->Item() && card->Item()->IsEquipped(); };
  if (std::ranges::all_of(cards, isFitted)) return select(*cards.front()->Item());
  const auto free = std::ranges::find_if(cards, [&](const auto& card) { return !isFitted(card); });
  if ((*free)->Item()) select(*(*free)->Item());
}

}  // namespace corvane::guards
