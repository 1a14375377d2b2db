#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "core/shared.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_signals.h"
#include "game/items/model/item_data.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"
#include "platform/platform_fwd.h"

namespace corvane::guards {

class EquipmentPanel;
struct Squad;
struct Unit;
class UnitInventoryPanel;
class UnitSelectionPanel;
class EquipmentView;
class IEquipmentController;
class ItemButtonsPanel;

/// The equipment screen's inventory of one category: what the unit on show wears there and the items that it could
/// wear instead, one a row (an `EquipmentPanel`) or as tiles (an `ItemContainer`), with what can be done with the
/// selected one. The player's choice of view is kept as a preference.
class InventoryPanel final : public engine::Component, public items::IInventoryObserver {
 public:
  /// 1 for tiles, 0 for the list.
  static constexpr const char* TiledStatePersistenceKey = "equipment_tiled";

  static void Describe(Fields<InventoryPanel>& f);
  void Initialize(Ref<EquipmentView> view);

  void SubscribeSignals();
  void UnsubscribeSignals();
  void Show();
  void Hide();
  /// The close button: the screen hides the panel.
  void Close();
  bool IsShown() const;

  /// Only while the panel shows.
  void LoadInventoryForCategory(items::ItemCategory category, bool forceReload);
  void PopulateActiveItemInCurrentItemContent(const std::optional<items::ItemData>& item);
  /// The two view buttons: stores the choice and shows the category that way.
  void ChangeTiled(bool isTiled);
  bool IsTiled() const;
  /// Refills the tiles; the list refills itself.
  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  /// The unit's slots and the squad's marks, for the unit at that position.
  void ShowUnit(const Shared<Unit>& unit, const Shared<Squad>& squad, int position);
  /// No slot in focus.
  void ToDefaultHighlightState();

  const Ref<EquipmentPanel>& Panel() const { return _equipmentPanel; }
  const Ref<ui::ItemContainer>& Tiles() const { return _itemContainer; }
  const Ref<UnitInventoryPanel>& UnitInventory() const { return _unitInventory; }
  const Ref<UnitSelectionPanel>& UnitSelection() const { return _unitSelection; }

 private:
  void Update() override;
  void OnDestroy() override { UnsubscribeSignals(); }
  void OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal);
  void OnItemDismantledPopulateListSignalReceived(const items::ItemDismantledPopulateListSignal& signal);
  void RetrieveTiledState();
  /// Shows the view in use and the button that switches to the other, and empties the one not in use.
  void ShowViewMode();

  Ref<SignalBus> _bus;
  Ref<IEquipmentController> _equipment;
  Ref<items::IInventoryController> _inventory;
  Ref<tutorial::IFTUEController> _tutorial;
  Shared<platform::PlatformServices> _platform;

  Ref<EquipmentPanel> _equipmentPanel;
  Ref<ui::ItemContainer> _itemContainer;
  Ref<engine::SceneObject> _tileButton;
  Ref<engine::SceneObject> _listButton;
  Ref<ItemButtonsPanel> _itemButtonsPanel;
  Ref<UnitInventoryPanel> _unitInventory;
  Ref<UnitSelectionPanel> _unitSelection;
  Ref<engine::LocalizedText> _title;
  /// Shown over an empty list.
  Ref<engine::SceneObject> _empty;

  Ref<EquipmentView> _equipmentView;
  items::ItemCategory _lastItemCategory = items::ItemCategory::Default;
  bool _isSubscribed = false;

 public:
  using Services = engine::Injected<&InventoryPanel::_bus, &InventoryPanel::_equipment, &InventoryPanel::_inventory,
                                    &InventoryPanel::_tutorial, &InventoryPanel::_platform>;
};

}  // namespace corvane::guards
