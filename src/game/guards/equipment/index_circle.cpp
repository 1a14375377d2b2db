/*
 * Keeps one circle in step with the carousel and turns taps into carousel moves. State arrives
 * over the signal bus: each circle hears the signals for all units and compares their index with
 * its own to set its bar or colour. Taps go the other way, through the drag control, with the view
 * locked during the move and told once it has finished. Initialize must supply the view and the
 * drag control first, as both tap operations do nothing without them.
 */
#include "game/guards/equipment/index_circle.h"

#include <cstdlib>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/graphic.h"
#include "game/guards/equipment/drag_control.h"
#include "game/guards/equipment/equipment_view.h"

namespace corvane::guards {
namespace {

constexpr float SecondsPerUnit = 0.25f;
// The length of the whole jump, however many units it crosses.
constexpr float JumpSeconds = 0.05f;

}  // namespace

CORVANE_COMPONENT(IndexCircle);

void IndexCircle::Describe(Fields<IndexCircle>& f) {
  f("front", &IndexCircle::_front).Required();
  f("number", &IndexCircle::_number).Required();
  f("bar", &IndexCircle::_currentIndexIndicatorBar).Required();
  f("colors", &IndexCircle::_colors).Required();
  f.Operation("ChangeDragControlIndex", &IndexCircle::ChangeDragControlIndex);
  f.Operation("ChangeDragControlIndexAndFireEquipSignal", &IndexCircle::ChangeDragControlIndexAndFireEquipSignal);
}

void IndexCircle::Construct() {
  _bus->Subscribe(this, &IndexCircle::OnCircleIndexChanged);
  _bus->Subscribe(this, &IndexCircle::OnItemCategoryChanged);
  _bus->Subscribe(this, &IndexCircle::OnUnitEquippedStateChanged);
}

void IndexCircle::Initialize(int index, Ref<EquipmentView> view, Ref<DragControl> dragControl) {
  _index = index;
  _equipmentView = std::move(view);
  _dragControl = std::move(dragControl);
  // Indices start at 0 but the label at 1, so index 0 reads "1".
  _number->SetText(std::to_string(index + 1));
}

void IndexCircle::ChangeSelectionState(SelectionState state) {
  _currentIndexIndicatorBar->SetActive(state == SelectionState::Selected);
}

void IndexCircle::ChangeEquippedState(guards::Unit::EquippedState state) {
  const auto look = static_cast<std::size_t>(state);
  // The state's numeric value picks the colour, so the configured list must follow the enum's
  // order. A state beyond its end keeps the present colour.
  if (look < _colors.size()) _front->SetColor(_colors[look]);
}

void IndexCircle::ChangeDragControlIndex() {
  if (!_equipmentView || !_dragControl) return;
  _equipmentView->LockPopulateItemCards();
  // From unit 1 to unit 4 is three steps, so 0.75 seconds; the distance is the same in either
  // direction.
  const float seconds = static_cast<float>(std::abs(_index - _equipmentView->CurrentUnitIndex())) * SecondsPerUnit;
  _dragControl->GoToTargetIndex(_index, seconds, {this, [this] {
                                                    _equipmentView->UnlockPopulateItemCards();
                                                    _equipmentView->HandleIndexChangeFinished();
                                                  }});
}

void IndexCircle::ChangeDragControlIndexAndFireEquipSignal() {
  // A tap on the circle already reached ends here, so no signal is fired for it.
  if (!_equipmentView || !_dragControl || _dragControl->Index() == _index) return;
  _equipmentView->LockPopulateItemCards();
  _equipmentView->LockCircleIndexChangedSignalFiring();
  _dragControl->GoToTargetIndex(_index, JumpSeconds,
                                {this, [this] {
                                   // Both locks are released before the signals go out, so their
                                   // listeners find the view unlocked.
                                   _equipmentView->UnlockPopulateItemCards();
                                   _equipmentView->UnlockCircleIndexChangedSignalFiring();
                                   // Selects this circle and deselects the others, since every
                                   // circle compares the index with its own.
                                   _bus->Fire(items::CircleIndexChangeSignal{_index});
                                   _bus->Fire(items::ItemCategoryChangeSignal{_currentItemCategory});
                                   _equipmentView->HandleIndexChangeFinished();
                                 }});
}

void IndexCircle::OnCircleIndexChanged(const items::CircleIndexChangeSignal& signal) {
  ChangeSelectionState(signal.Index == _index ? SelectionState::Selected : SelectionState::NotSelected);
}

void IndexCircle::OnItemCategoryChanged(const items::ItemCategoryChangeSignal& signal) {
  // Remembered by every circle, whichever unit is on show, so that a jump can announce the same
  // category again on arrival.
  _currentItemCategory = signal.ItemCategory;
}

void IndexCircle::OnUnitEquippedStateChanged(const items::UnitEquippedStateChangeSignal& signal) {
  if (signal.Unit && signal.Unit->Index == _index) ChangeEquippedState(signal.State);
}

}  // namespace corvane::guards
