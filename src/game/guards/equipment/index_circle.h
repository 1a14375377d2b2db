#pragma once

#include <vector>

#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/items/item_signals.h"

namespace corvane::guards {

class DragControl;
class EquipmentView;

/// One numbered circle of the equipment screen's row, one for each unit: coloured by how complete its unit is, marked
/// while its unit is on show, and a tap moves the carousel there.
class IndexCircle final : public engine::Component {
 public:
  enum class SelectionState { Selected, NotSelected };

  static void Describe(Fields<IndexCircle>& f);
  void Construct();
  void Initialize(int index, Ref<EquipmentView> view, Ref<DragControl> dragControl);

  int Index() const { return _index; }
  void ChangeSelectionState(SelectionState state);
  void ChangeEquippedState(guards::Unit::EquippedState state);

  /// Moves there at a quarter second per unit.
  void ChangeDragControlIndex();
  /// Moves there at once, and opens the inventory of the category that was open.
  void ChangeDragControlIndexAndFireEquipSignal();

 private:
  void OnCircleIndexChanged(const items::CircleIndexChangeSignal& signal);
  void OnItemCategoryChanged(const items::ItemCategoryChangeSignal& signal);
  void OnUnitEquippedStateChanged(const items::UnitEquippedStateChangeSignal& signal);

  Ref<SignalBus> _bus;
  Ref<engine::Graphic> _front;
  Ref<engine::Label> _number;
  Ref<engine::SceneObject> _currentIndexIndicatorBar;
  /// By `EquippedState`.
  std::vector<engine::Color> _colors;

  Ref<EquipmentView> _equipmentView;
  Ref<DragControl> _dragControl;
  int _index = 0;
  items::ItemCategory _currentItemCategory = items::ItemCategory::Default;

 public:
  using Services = engine::Injected<&IndexCircle::_bus>;
};

}  // namespace corvane::guards
