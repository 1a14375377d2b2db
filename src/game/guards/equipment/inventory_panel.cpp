/*
 * Shows one item category in one of two views, the rows of `_equipmentPanel` or the tiles of
 * `_itemContainer`, and switches between them. The container's tiled flag decides which view is in
 * use, and the platform preferences keep it between sessions. Loads come from a change of view, an
 * inventory change or the screen itself, and pass through `LoadInventoryForCategory`, which does
 * nothing until the panel is active. Selection travels over the signal bus: the panel fires item
 * signals and sets the action buttons when they come back. `Initialize` has to come before
 * `SubscribeSignals`, which hands the view on.
 */
#include "game/guards/equipment/inventory_panel.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "game/guards/equipment/equipment_container.h"
#include "game/guards/equipment/equipment_panel.h"
#include "game/guards/equipment/equipment_view.h"
#include "game/guards/equipment/item_buttons_panel.h"
#include "game/guards/equipment/unit_inventory_panel.h"
#include "game/guards/equipment/unit_selection_panel.h"
#include "game/guards/i_equipment_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/cards/item_container.h"
#include "platform/platform_services.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;

CORVANE_COMPONENT(InventoryPanel);

void InventoryPanel::Describe(Fields<InventoryPanel>& f) {
  f("equipmentPanel", &InventoryPanel::_equipmentPanel).Required();
  f("itemContainer", &InventoryPanel::_itemContainer).Required();
  f("tileButton", &InventoryPanel::_tileButton).Required();
  f("listButton", &InventoryPanel::_listButton).Required();
  f("itemButtons", &InventoryPanel::_itemButtonsPanel).Required();
  f("unitInventory", &InventoryPanel::_unitInventory).Required();
  f("unitSelection", &InventoryPanel::_unitSelection).Required();
  f("title", &InventoryPanel::_title).Required();
  f("empty", &InventoryPanel::_empty).Required();
  f.Operation("ChangeTiled", &InventoryPanel::ChangeTiled);
  f.Operation("Close", &InventoryPanel::Close);
}

void InventoryPanel::Initialize(Ref<EquipmentView> view) {
  _equipmentView = std::move(view);
}

// The flag covers just the three subscriptions, so a repeated call does not register twice but
// does apply the view mode again. The equipment panel receives its view before `ChangeTiled`,
// because that call may already load a category through it.
void InventoryPanel::SubscribeSignals() {
  if (!std::exchange(_isSubscribed, true)) {
    _bus->Subscribe(this, &InventoryPanel::OnItemSelectedSignalReceived);
    _bus->Subscribe(this, &InventoryPanel::OnItemDismantledPopulateListSignalReceived);
    _inventory->Subscribe(static_cast<items::IInventoryObserver&>(*this));
  }
  _equipmentPanel->Initialize(_equipmentView);
  RetrieveTiledState();
  ChangeTiled(IsTiled());
}

// Also runs from `OnDestroy`; if the screen has unsubscribed before, the flag is already false and
// nothing is disposed a second time.
void InventoryPanel::UnsubscribeSignals() {
  if (!std::exchange(_isSubscribed, false)) return;
  _inventory->Unsubscribe(static_cast<items::IInventoryObserver&>(*this));
  _bus->UnsubscribeAll(*this);
  _equipmentPanel->Dispose();
  _itemContainer->Dispose();
  // The tiles are empty now, so the remembered category goes too; otherwise `Update` would take
  // the disposed container for an empty category.
  _lastItemCategory = ItemCategory::Default;
}

void InventoryPanel::RetrieveTiledState() {
  // The tutorial points at rows of the list.
  if (_tutorial->TutorialIsInProgress()) return _itemContainer->SetTiled(false);
  auto& preferences = _platform->Preferences;
  // Without a stored choice, the container's own state becomes the first one. A stored value other
  // than 1 reads as the list.
  if (!preferences.HasKey(TiledStatePersistenceKey)) {
    preferences.SetInt(TiledStatePersistenceKey, IsTiled() ? 1 : 0);
  } else {
    _itemContainer->SetTiled(preferences.GetInt(TiledStatePersistenceKey) == 1);
  }
}

bool InventoryPanel::IsTiled() const {
  return _itemContainer->IsTiled();
}

void InventoryPanel::ChangeTiled(bool isTiled) {
  // The container is switched first because `ShowViewMode` and the load below both read the mode
  // back through `IsTiled`.
  _itemContainer->SetTiled(isTiled);
  _platform->Preferences.SetInt(TiledStatePersistenceKey, isTiled ? 1 : 0);
  ShowViewMode();
  // The list passes over a category that it shows already, but it was emptied while the tiles were in use.
  if (_equipmentView) LoadInventoryForCategory(_equipmentView->CurrentItemCategory(), !isTiled);
}

// Each button leads to the other view, so the tile button shows while the list is in use.
// `_lastItemCategory` describes the tiles alone, which is why it is cleared together with them and
// left as it is when the list is emptied.
void InventoryPanel::ShowViewMode() {
  const bool isTiled = IsTiled();
  _tileButton->SetActive(!isTiled);
  _listButton->SetActive(isTiled);
  const Ref<EquipmentContainer>& list = _equipmentPanel->Container();
  if (isTiled) {
    list->Dispose();
  } else {
    _itemContainer->Dispose();
    _lastItemCategory = ItemCategory::Default;
  }
  list->Node().SetActive(!isTiled);
  _itemContainer->Node().SetActive(isTiled);
}

// The empty mark is worked out anew on each update from the view in use. It needs three things: a
// category was loaded, filling has ended, and no card came of it. Without the first two it would
// flash up before the first load and while cards are still being built.
void InventoryPanel::Update() {
  const bool isEmpty = IsTiled() ? _lastItemCategory != ItemCategory::Default && !_itemContainer->IsFilling() &&
                                       _itemContainer->ItemCards().empty()
                                 : _equipmentPanel->LastItemCategory() != ItemCategory::Default &&
                                       !_equipmentPanel->Container()->IsFilling() &&
                                       _equipmentPanel->Container()->ItemCards().empty();
  _empty->SetActive(isEmpty);
}

void InventoryPanel::Close() {
  if (_equipmentView) _equipmentView->HideInventoryPanel();
}

void InventoryPanel::Show() {
  // The node is activated before the equipment panel shows, since loads and item updates are
  // ignored while this panel is inactive.
  Node().SetActive(true);
  _equipmentPanel->Show();
}

// Empties the tiles and clears the selected item before the node goes inactive, so the next
// opening starts without a category or an item for the buttons to act on.
void InventoryPanel::Hide() {
  _equipmentPanel->Hide();
  _itemContainer->Dispose();
  _lastItemCategory = ItemCategory::Default;
  _itemButtonsPanel->SetItem(std::nullopt);
  Node().SetActive(false);
}

bool InventoryPanel::IsShown() const {
  return Node().ActiveSelf();
}

void InventoryPanel::LoadInventoryForCategory(ItemCategory category, bool forceReload) {
  // `Default` stands for no category here; together with the active test this lets `ChangeTiled`
  // call in without checking either.
  if (!IsActiveAndEnabled() || category == ItemCategory::Default) return;
  // The text key ends in the category's numeric value, so renumbering the enum would point the
  // title at other terms.
  _title->SetTerm(fmt::format("Interface/Equipment/CategoryHeaderPlural/{}", static_cast<int>(category)));
  // The panel follows the category in both views: it shows what the unit wears there.
  _equipmentPanel->LoadInventoryForCategory(category, forceReload);
  if (!IsTiled()) return;
  _itemContainer->LoadContainer({.ItemCategory = category,
                                 .SkipCurrentEquippedItem = true,
                                 .ContextType = ui::ItemCard::ContextType::InventoryPanel_List,
                                 .EquipmentView = _equipmentView,
                                 .ForceReload = forceReload});
  // Reached in tile mode alone; with the list in use the field stays `Default`, and
  // `UpdateInventory` then leaves the refill to the list.
  _lastItemCategory = category;
}

// The reported changes are not read: the whole category is filled again. The reload is forced
// because the category is the same one that is already loaded.
void InventoryPanel::UpdateInventory(const std::vector<ItemData>&) {
  if (!IsActiveAndEnabled() || !IsTiled() || _lastItemCategory == ItemCategory::Default) return;
  _equipment->Reload();
  LoadInventoryForCategory(_lastItemCategory, true);
}

void InventoryPanel::PopulateActiveItemInCurrentItemContent(const std::optional<ItemData>& item) {
  if (!IsActiveAndEnabled() || !_equipmentView) return;
  // An item without an id counts as no item, exactly like an empty optional, for the card, the
  // signal and the buttons alike.
  const bool hasItem = item && item->Id;
  const auto started = std::chrono::steady_clock::now();
  _equipmentPanel->PopulateActiveItemInCurrentItemContent(hasItem ? item : std::nullopt);
  // How long the selected card took to build; a timing, so not an error.
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  Log::Info("old item : {}", elapsed.count());
  const ItemCategory category = _equipmentView->CurrentItemCategory();
  // An empty slot is announced only when there is both a category and a unit to describe it; the
  // signal says whether that unit wears part of its equipment.
  if (!hasItem && category != ItemCategory::Default && _equipmentView->CurrentUnit()) {
    _bus->Fire(items::EmptyItemSelectedSignal{category, _equipmentView->CurrentUnit()->IsPartiallyEquipped()});
  }
  _itemButtonsPanel->SetItem(hasItem ? item : std::nullopt);
}

void InventoryPanel::ShowUnit(const Shared<Unit>& unit, const Shared<Squad>& squad, int position) {
  _unitInventory->SetAsUnit(unit);
  _unitSelection->LoadSquad(squad, position);
}

void InventoryPanel::ToDefaultHighlightState() {
  _unitInventory->ToDefaultHighlightState();
}

// An item without an id clears the buttons. This also answers the selections that this panel fires
// itself.
void InventoryPanel::OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal) {
  if (!IsActiveAndEnabled()) return;
  _itemButtonsPanel->SetItem(signal.ItemData.Id ? std::optional(signal.ItemData) : std::nullopt);
}

// Picks what to select after a dismantling, in this order: the same stack if some of it is left,
// the worn item if there are no tiles, the first tile if all are fitted, and otherwise the first
// tile that is not fitted.
void InventoryPanel::OnItemDismantledPopulateListSignalReceived(const items::ItemDismantledPopulateListSignal& signal) {
  // The list chooses among its own rows.
  if (!IsActiveAndEnabled() || !IsTiled() || !_equipmentView) return;
  const auto select = [this](const ItemData& item) { _bus->Fire(items::ItemSelectedSignal{item}); };
  const auto& available = _equipment->AvailableItems();
  const auto left = std::ranges::find_if(available, [&](const ItemData& item) { return item.Id == signal.ItemId; });
  // A stack that still counts 3 stays selected; one that is gone, counts 0 or has no count falls
  // through to the tiles.
  if (left != available.end() && left->Count.value_or(0) >= 1) return select(*left);

  const auto& cards = _itemContainer->ItemCards();
  // With no tile to choose, the category is announced again first, and then the worn item is
  // selected if there is one.
  if (cards.empty()) {
    _bus->Fire(items::ItemCategoryChangeSignal{_equipmentView->CurrentItemCategory()});
    if (const auto worn = _equipmentView->CurrentItemData()) select(*worn);
    return;
  }
  // A card without an item counts as not fitted. So when all cards pass, each has an item and the
  // first can be dereferenced.
  const auto isFitted = [](const Ref<ui::ItemCard>& card) { return card->Item() && card->Item()->IsEquipped(); };
  if (std::ranges::all_of(cards, isFitted)) return select(*cards.front()->Item());
  // Finds a card without fail, since the test above returned if all were fitted; that is why there
  // is no check against the end. The card found may still lack an item, and then nothing is
  // selected.
  const auto free = std::ranges::find_if(cards, [&](const auto& card) { return !isFitted(card); });
  if ((*free)->Item()) select(*(*free)->Item());
}

}  // namespace corvane::guards
