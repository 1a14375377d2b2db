#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "game/items/item_signals.h"

namespace corvane::ui {

/// The number of the unit that wears an item, coloured by how complete that unit is: the template "items/index_circle".
class ItemCardIndexCircle final : public engine::Component {
 public:
  static void Describe(Fields<ItemCardIndexCircle>& f);
  void Construct(Ref<SignalBus> bus);

  int Index() const { return _index; }
  void SetIndex(int index);
  void ChangeEquippedState(guards::Unit::EquippedState state);

 private:
  void OnUnitEquippedStateChanged(const items::UnitEquippedStateChangeSignal& signal);

  Ref<engine::Image> _front;
  Ref<engine::Label> _number;
  /// By `EquippedState`.
  std::vector<engine::Color> _colors;
  int _index = 0;
};

}  // namespace corvane::ui
