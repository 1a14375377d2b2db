/*
 * Judges a gesture at the release, from the straight line between press and release, so detours on
 * the way do not count. A line that is long enough fires at most one direction event, and the
 * button variant measures the same distance to tell a click.
 */
#include "game/ui/controls/gestures.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

namespace {

float Travel(const PointerEvent& event) {
  return glm::distance(event.PressPosition, event.Position);
}

}  // namespace

CORVANE_COMPONENT(SwipeControl);
CORVANE_COMPONENT(SwipeControlWithButton);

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
  // The length check above keeps a zero vector out of normalize as long as the minimum is
  // positive.
  const glm::vec2 way = glm::normalize(event.Position - event.PressPosition);
  // A move of (300, 400) gives (0.6, 0.8), which fails here and counts as up. An exact diagonal is
  // about 0.707 on both axes, so at the default 0.7 the horizontal wins.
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

}  // namespace corvane::ui
