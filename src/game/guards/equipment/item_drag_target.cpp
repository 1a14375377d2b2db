/*
 * Shows or hides an indicator in answer to the drag signal, for drags whose equip flag equals this
 * target's own.
 */
#include "game/guards/equipment/item_drag_target.h"

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"

namespace corvane::guards {

CORVANE_COMPONENT(ItemDragTarget);

void ItemDragTarget::Describe(Fields<ItemDragTarget>& f) {
  f("indicator", &ItemDragTarget::_indicator).Required();
  f("isEquipSetup", &ItemDragTarget::_isEquipSetup);
}

void ItemDragTarget::Construct(Ref<SignalBus> bus) {
  bus->Subscribe(this, &ItemDragTarget::OnItemCardDragStateSignalReceived);
  _indicator->SetActive(false);
}

void ItemDragTarget::OnItemCardDragStateSignalReceived(const items::ItemCardDragStateSignal& signal) {
  if (signal.IsEquipSetup != _isEquipSetup) return;
  _indicator->SetActive(signal.State);
  // Among siblings that overlap, the last is drawn on top, so the target drops back again when the
  // drag ends.
  if (signal.State) {
    Node().SetAsLastSibling();
  } else {
    Node().SetAsFirstSibling();
  }
}

}  // namespace corvane::guards
