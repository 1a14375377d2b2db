/*
 * Turns a press into a repeated event: `Update` polls a flag that release or disabling clears.
 */
#include "game/battle/flow/formation/slot_hold.h"

#include "engine/scene/component_type.h"

namespace corvane::battle {

CORVANE_COMPONENT(SlotHold);

void SlotHold::Describe(Fields<SlotHold>& f) {
  f("onHeld", &SlotHold::_onHeld);
}

void SlotHold::Update() {
  if (_isHolding) _onHeld();
}

}  // namespace corvane::battle
