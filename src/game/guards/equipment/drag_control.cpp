/*
 * Moves a position along a row of elements, by finger or by code, and tells listeners of each
 * change. A press arms the gesture, OnDrag moves the position, and OnEndDrag settles the index and
 * passes on to Transition, whose tween comes to rest on a whole element. While _isInTransition is
 * set, presses, drags and most moves by code are ignored. Row is computed anew for each use and so
 * follows the current width of the rectangle.
 */
#include "game/guards/equipment/drag_control.h"

#include <cmath>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/popups/notice_popup.h"

namespace corvane::guards {
namespace {

/// During the tutorial a swipe goes no further than the second unit.
constexpr int TutorialLastIndex = 1;

}  // namespace

CORVANE_COMPONENT(DragControl);

void DragControl::Describe(Fields<DragControl>& f) {
  f("invertDragHorizontal", &DragControl::_invertDragHorizontal);
  f("invertIndexHorizontal", &DragControl::_invertIndexHorizontal);
  f("immediateIndexChange", &DragControl::_immediateIndexChange);
  f("dragStartThreshold", &DragControl::_dragStartThreshold);
  f("snapSpeed", &DragControl::_snapSpeed);
  f("elementWidthShare", &DragControl::_elementWidthToScreenWidthPercentage);
  f("inputCoefficient", &DragControl::_inputCoefficient);
  f("clampCoefficient", &DragControl::_clampCoefficient);
  f("elementsCount", &DragControl::_elementsCount);
  f("transitionSound", &DragControl::_transitionSound);
  f("onSwipeLeft", &DragControl::OnSwipeLeft);
  f("onSwipeRight", &DragControl::OnSwipeRight);
  f.Operation("JumpToNextIndex", &DragControl::JumpToNextIndex);
  f.Operation("JumpToPreviousIndex", &DragControl::JumpToPreviousIndex);
}

Carousel DragControl::Row() const {
  return {.Width = ElementWidth(), .Count = _elementsCount, .IndexSign = _invertIndexHorizontal ? -1.0f : 1.0f};
}

float DragControl::ElementWidth() const {
  return _elementWidthToScreenWidthPercentage * GetRect().Width();
}

void DragControl::SetElements(int count, int index) {
  _tween.Cancel();
  // The flag is cleared here and not left to the cancelled tween, because a flag that stayed set
  // would block every later press and drag.
  _isInTransition = false;
  // At least one element keeps the upper bound of the clamp below from dropping under 0: a count
  // of 0 with index 4 gives one element at index 0.
  _elementsCount = std::max(count, 1);
  _index = std::clamp(index, 0, _elementsCount - 1);
  SetHorizontalPosition(Row().PositionOf(_index));
}

void DragControl::SetHorizontalPosition(float position) {
  _horizontalPosition = position;
  OnHorizontalPositionRelativeToIndexChanged(_horizontalPosition - Row().PositionOf(_index));
}

void DragControl::SetIndex(int index) {
  _index = index;
  OnIndexChanged(index);
}

float DragControl::Delta(const engine::PointerEvent& event) const {
  const float travelled = GetRect().ScreenToLocal(event.Position).x - GetRect().ScreenToLocal(event.PressPosition).x;
  return travelled * (_invertDragHorizontal ? -1.0f : 1.0f);
}

void DragControl::OnPointerDown(const engine::PointerEvent&) {
  if (_isInTransition || ui::NoticePopup::IsActive()) return;
  _isDownProcessed = true;
  _indexDelta = 0;
}

bool DragControl::AcceptsDrag(const engine::PointerEvent& event) {
  const glm::vec2 delta = event.Position - event.PressPosition;
  // A gesture of 30 across and 40 down is refused, while an exact diagonal still counts as
  // horizontal.
  return std::abs(delta.x) >= std::abs(delta.y);
}

void DragControl::OnDrag(const engine::PointerEvent& event) {
  if (!_isDownProcessed || _isInTransition || std::abs(Delta(event)) <= _dragStartThreshold) return;
  const Carousel row = Row();
  // Delta is measured from the press, so the base must stay the element that was current then. If
  // the press came on index 1 and the drag has already moved _index to 2, _indexDelta is 1 and the
  // base is still 1; without the subtraction the row would leap by one element.
  float position = row.PositionOf(_index - _indexDelta) + _inputCoefficient * Delta(event);
  if (_index == 0 || _index == _elementsCount - 1) position = row.Clamp(position, _clampCoefficient);
  SetHorizontalPosition(position);
  if (_immediateIndexChange) AssignTargetIndexToIndex();
}

void DragControl::OnEndDrag(const engine::PointerEvent& event) {
  if (!_isDownProcessed || _isInTransition || std::abs(Delta(event)) <= _dragStartThreshold) return;
  (Delta(event) > 0 ? OnSwipeRight : OnSwipeLeft)();
  // With _immediateIndexChange the index has followed the drag already; otherwise it changes here,
  // before _index is passed on as the target.
  if (!_immediateIndexChange) AssignTargetIndexToIndex();
  JumpToTargetIndex(_index);
  _isDownProcessed = false;
}

void DragControl::AssignTargetIndexToIndex() {
  const int target = Row().TargetIndex(_horizontalPosition);
  if (target == _index) return;
  _indexDelta += target - _index;
  SetIndex(target);
}

void DragControl::JumpToTargetIndex(int target, Callback<void()> completion) {
  const bool tutorial = _tutorial && _tutorial->TutorialIsInProgress();
  // With five elements a target of 3 becomes 1 during the tutorial. The inner min keeps the limit
  // at 0 for a row of one element.
  target = std::clamp(target, 0, tutorial ? std::min(TutorialLastIndex, _elementsCount - 1) : _elementsCount - 1);
  // The index changes before the move, so listeners hear of it at the start; GoToTargetIndex
  // leaves it to the tween instead. This method does not check _isInTransition, and
  // JumpToNextIndex and JumpToPreviousIndex do so before they call it.
  if (target != _index) SetIndex(target);
  const float to = Row().PositionOf(target);
  Transition(to, Row().SnapSeconds(_horizontalPosition, to, _snapSpeed), std::move(completion), false);
}

void DragControl::GoToTargetIndex(int target, float seconds, Callback<void()> completion) {
  if (_isInTransition || ui::NoticePopup::IsActive()) return;
  target = std::clamp(target, 0, _elementsCount - 1);
  Transition(Row().PositionOf(target), seconds, std::move(completion), true);
}

void DragControl::JumpToNextIndex() {
  if (_isInTransition || ui::NoticePopup::IsActive()) return;
  Log::Warning("jump to next");
  JumpToTargetIndex(_index + (_invertIndexHorizontal ? -1 : 1));
}

void DragControl::JumpToPreviousIndex() {
  if (_isInTransition || ui::NoticePopup::IsActive()) return;
  Log::Warning("jump to previous");
  JumpToTargetIndex(_index - (_invertIndexHorizontal ? -1 : 1));
}

void DragControl::Transition(float to, float seconds, Callback<void()> completion, bool assignAtEnd) {
  if (!_transitionSound.empty() && _audio) _audio->PlayEffect(_transitionSound);
  _isInTransition = true;
  _tween.Cancel();
  const auto step = [this, assignAtEnd](float position) {
    SetHorizontalPosition(position);
    if (assignAtEnd && _immediateIndexChange) AssignTargetIndexToIndex();
  };
  const auto arrive = [this, to, assignAtEnd, completion] {
    SetHorizontalPosition(to);
    if (assignAtEnd) AssignTargetIndexToIndex();
    // Cleared before OnArrived and the completion run, so that a completion can start the next
    // move with GoToTargetIndex, which would otherwise ignore it.
    _isInTransition = false;
    OnArrived();
    completion();
  };
  // Without a duration the arrival runs inside this call, so the completion is over before the
  // caller continues.
  if (seconds <= 0) return arrive();
  _tween = engine::Tween::Value(this, _horizontalPosition, to, seconds, step)
               .Eased(engine::Ease::OutQuad)
               .OnComplete({this, arrive});
}

void DragControl::OnArrived() {
  if (!_tutorial || !_tutorial->TutorialIsInProgress() || _index == 0) return;
  if (_bus) _bus->Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Equipment_User_Changed_Unit});
  Deactivate();
}

void DragControl::Activate() {
  // Switching swiping back on must not leave it off, as closing the inventory expects.
  SetEnabled(true);
}

void DragControl::Deactivate() {
  SetEnabled(false);
  // A drag that was under way must not resume after Activate; it takes a new press.
  _isDownProcessed = false;
}

}  // namespace corvane::guards
