#pragma once

#include <optional>

#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/items/item_signals.h"
#include "game/items/model/item_data.h"

namespace corvane {
class SignalBus;
}
namespace corvane::engine {
class LocalizedText;
}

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
/// wear instead (an `EquipmentPanel`), with what can be done with the selected one.
class InventoryPanel final : public engine::Component {
 public:
  static void Describe(Fields<InventoryPanel>& f);
  void Construct(Ref<SignalBus> bus, Ref<IEquipmentController> equipment);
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

  /// The unit's slots and the squad's marks, for the unit at that position.
  void ShowUnit(const Shared<Unit>& unit, const Shared<Squad>& squad, int position);
  /// No slot in focus.
  void ToDefaultHighlightState();

  const Ref<EquipmentPanel>& Panel() const { return _equipmentPanel; }
  const Ref<UnitInventoryPanel>& UnitInventory() const { return _unitInventory; }
  const Ref<UnitSelectionPanel>& UnitSelection() const { return _unitSelection; }

 private:
  void Update() override;
  void OnDestroy() override { UnsubscribeSignals(); }
  void OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal);

  Ref<SignalBus> _bus;
  Ref<IEquipmentController> _equipment;

  Ref<EquipmentPanel> _equipmentPanel;
  Ref<ItemButtonsPanel> _itemButtonsPanel;
  Ref<UnitInventoryPanel> _unitInventory;
  Ref<UnitSelectionPanel> _unitSelection;
  Ref<engine::LocalizedText> _title;
  /// Shown over an empty list.
  Ref<engine::SceneObject> _empty;

  Ref<EquipmentView> _equipmentView;
  bool _isSubscribed = false;
};

}  // namespace corvane::guards
