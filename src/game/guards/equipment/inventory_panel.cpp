#include "game/guards/equipment/inventory_panel.h"

#include <fmt/format.h>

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

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;

CORVANE_COMPONENT(InventoryPanel);

void InventoryPanel::Describe(Fields<InventoryPanel>& f) {
  f("equipmentPanel", &InventoryPanel::_equipmentPanel).Required();
  f("itemButtons", &InventoryPanel::_itemButtonsPanel).Required();
  f("unitInventory", &InventoryPanel::_unitInventory).Required();
  f("unitSelection", &InventoryPanel::_unitSelection).Required();
  f("title", &InventoryPanel::_title).Required();
  f("empty", &InventoryPanel::_empty).Required();
  f.Operation("Close", &InventoryPanel::Close);
}

void InventoryPanel::Construct(Ref<SignalBus> bus, Ref<IEquipmentController> equipment) {
  _bus = std::move(bus);
  _equipment = std::move(equipment);
}

void InventoryPanel::Initialize(Ref<EquipmentView> view) {
  _equipmentView = std::move(view);
}

void InventoryPanel::SubscribeSignals() {
  if (!std::exchange(_isSubscribed, true)) _bus->Subscribe(this, &InventoryPanel::OnItemSelectedSignalReceived);
  _equipmentPanel->Initialize(_equipmentView);
}

void InventoryPanel::UnsubscribeSignals() {
  if (!std::exchange(_isSubscribed, false)) return;
  _bus->UnsubscribeAll(*this);
  _equipmentPanel->Dispose();
}

void InventoryPanel::Update() {
  const Ref<EquipmentContainer>& list = _equipmentPanel->Container();
  _empty->SetActive(_equipmentPanel->LastItemCategory() != ItemCategory::Default && !list->IsFilling() &&
                    list->ItemCards().empty());
}

void InventoryPanel::Close() {
  if (_equipmentView) _equipmentView->HideInventoryPanel();
}

void InventoryPanel::Show() {
  Node().SetActive(true);
  _equipmentPanel->Show();
}

void InventoryPanel::Hide() {
  _equipmentPanel->Hide();
  _itemButtonsPanel->SetItem(std::nullopt);
  Node().SetActive(false);
}

bool InventoryPanel::IsShown() const {
  return Node().ActiveSelf();
}

void InventoryPanel::LoadInventoryForCategory(ItemCategory category, bool forceReload) {
  if (!IsActiveAndEnabled() || category == ItemCategory::Default) return;
  _title->SetTerm(fmt::format("Interface/Equipment/CategoryHeaderPlural/{}", static_cast<int>(category)));
  _equipmentPanel->LoadInventoryForCategory(category, forceReload);
}

void InventoryPanel::PopulateActiveItemInCurrentItemContent(const std::optional<ItemData>& item) {
  if (!IsActiveAndEnabled() || !_equipmentView) return;
  const bool hasItem = item && item->Id;
  _equipmentPanel->PopulateActiveItemInCurrentItemContent(hasItem ? item : std::nullopt);
  const ItemCategory category = _equipmentView->CurrentItemCategory();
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

void InventoryPanel::OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal) {
  if (!IsActiveAndEnabled()) return;
  _itemButtonsPanel->SetItem(signal.ItemData.Id ? std::optional(signal.ItemData) : std::nullopt);
}

}  // namespace corvane::guards
