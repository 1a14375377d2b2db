/*
 * Stands a borrowed guard on its pedestal, remembers the item that belongs to it, and turns a
 * click into a selection signal for that item or for an empty slot.
 */
#include "game/guards/hangar/hangar_cell.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/battle/playback/i_guard_object.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::guards {

CORVANE_COMPONENT(HangarCell);

void HangarCell::Describe(Fields<HangarCell>& f) {
  f("pedestal", &HangarCell::_pedestal).Required();
}

void HangarCell::OnCreate(int index) {
  Node().SetName(fmt::format("HangarCell {}", index));
}

void HangarCell::ChangeGuardGameObject(Ref<battle::IGuardObject> guard, std::optional<items::ItemData> item) {
  // Recorded even when no guard came, so a click still selects the item.
  _itemData = std::move(item);
  if (guard) guard->PlaceOn(_pedestal);
}

Ref<battle::IGuardObject> HangarCell::Guard() const {
  // Searched for on each call, so a guard that was moved away no longer counts; inactive ones do,
  // so hidden cells can return theirs.
  return _pedestal->GetComponentInChildren<battle::IGuardObject>(engine::Inactive::Include);
}

void HangarCell::OnClicked() const {
  if (_ftueController->TutorialIsInProgress()) return;
  if (_itemData) {
    _signalBus->Fire(items::ItemSelectedSignal{.ItemData = *_itemData, .ShouldSelect = true});
  } else {
    _signalBus->Fire(items::EmptyItemSelectedSignal{items::ItemCategory::Guard});
  }
}

}  // namespace corvane::guards
