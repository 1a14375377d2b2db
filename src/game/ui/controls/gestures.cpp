#include "game/ui/controls/gestures.h"

#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::ui {

using namespace engine;

namespace {

float Travel(const PointerEvent& event) {
  return glm::distance(event.PressPosition, event.Position);
}

}  // namespace

CORVANE_COMPONENT(SwipeControl);
CORVANE_COMPONENT(SwipeControlWithButton);
CORVANE_COMPONENT(TouchRotation);

void SwipeEvents::Describe(Fields<SwipeEvents>& f) {
  f("onSwipeLeft", &SwipeEvents::OnSwipeLeft);
  f("onSwipeRight", &SwipeEvents::OnSwipeRight);
  f("onSwipeUp", &SwipeEvents::OnSwipeUp);
  f("onSwipeDown", &SwipeEvents::OnSwipeDown);
}

void SwipeControl::Describe(Fields<SwipeControl>& f) {
  f.Base<SwipeEvents>();
  f("minimumDistance", &SwipeControl::_minimumDistance);
  f("horizontalThreshold", &SwipeControl::_horizontalThreshold);
  f("verticalThreshold", &SwipeControl::_verticalThreshold);
}

void SwipeControl::OnPointerUp(const PointerEvent& event) {
  if (Travel(event) < _minimumDistance) return;
  const glm::vec2 way = glm::normalize(event.Position - event.PressPosition);
  if (std::abs(way.x) > _horizontalThreshold) return (way.x > 0 ? OnSwipeRight : OnSwipeLeft)();
  if (std::abs(way.y) > _verticalThreshold) (way.y > 0 ? OnSwipeUp : OnSwipeDown)();
}

void SwipeControlWithButton::Describe(Fields<SwipeControlWithButton>& f) {
  f.Base<SwipeControl>();
  f("onClick", &SwipeControlWithButton::OnClick);
}

void SwipeControlWithButton::OnPointerClick(const PointerEvent& event) {
  if (Travel(event) <= _minimumDistance) OnClick();
}

void TouchRotation::Describe(Fields<TouchRotation>& f) {
  f("target", &TouchRotation::_target);
  f("speed", &TouchRotation::_speed);
}

void TouchRotation::SetTarget(Ref<Transform> target) {
  _target = std::move(target);
  if (_target) _defaultRotation = _target->LocalRotation();
}

void TouchRotation::OnDrag(const PointerEvent& event) {
  if (_target) _target->SetRotation(Euler({0, -event.Delta.x * _speed * Time::Delta(), 0}) * _target->Rotation());
}

void TouchRotation::OnDisable() {
  if (_target) _target->SetLocalRotation(_defaultRotation);
}

}  // namespace corvane::ui
