/*
 * Shows a unit's number and recolours it when a signal reports a new state for that unit.
 */
#include "game/ui/cards/item_card_index_circle.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

namespace corvane::ui {

CORVANE_COMPONENT(ItemCardIndexCircle);

void ItemCardIndexCircle::Describe(Fields<ItemCardIndexCircle>& f) {
  f("front", &ItemCardIndexCircle::_front).Required();
  f("number", &ItemCardIndexCircle::_number).Required();
  f("colors", &ItemCardIndexCircle::_colors).Required();
}

void ItemCardIndexCircle::Construct(Ref<SignalBus> bus) {
  // Subscribed on construction and not on enabling, so it does not depend on the circle being
  // shown.
  bus->Subscribe(this, &ItemCardIndexCircle::OnUnitEquippedStateChanged);
}

void ItemCardIndexCircle::SetIndex(int index) {
  _index = index;
  // Indices count from zero, so unit 0 is shown as 1.
  _number->SetText(std::to_string(index + 1));
}

void ItemCardIndexCircle::ChangeEquippedState(guards::Unit::EquippedState state) {
  // The list needs a colour for each state, since `at` throws past its end.
  _front->SetColor(_colors.at(static_cast<std::size_t>(state)));
}

void ItemCardIndexCircle::OnUnitEquippedStateChanged(const items::UnitEquippedStateChangeSignal& signal) {
  if (signal.Unit && signal.Unit->Index == _index) ChangeEquippedState(signal.State);
}

}  // namespace corvane::ui
