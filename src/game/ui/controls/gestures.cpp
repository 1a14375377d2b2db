#include "game/ui/controls/gestures.h"

#include "engine/input/input.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(Swipe);

void SwipeEvents::Describe(Fields<SwipeEvents>& f) {
  f("onSwipeLeft", &SwipeEvents::OnSwipeLeft);
  f("onSwipeRight", &SwipeEvents::OnSwipeRight);
  f("onSwipeUp", &SwipeEvents::OnSwipeUp);
  f("onSwipeDown", &SwipeEvents::OnSwipeDown);
}

void Swipe::Describe(Fields<Swipe>& f) {
  f.Base<SwipeEvents>();
  f("threshold", &Swipe::_threshold);
}

void Swipe::Update() {
  const Input& input = Input::Current();
  if (input.WasPointerPressed()) _downPosition = input.PointerPosition();
  if (!input.WasPointerReleased()) return;
  const glm::vec2 moved = input.PointerPosition() - _downPosition;
  if (std::abs(moved.x) > _threshold) return (moved.x > 0 ? OnSwipeRight : OnSwipeLeft)();
  if (std::abs(moved.y) > _threshold) (moved.y < 0 ? OnSwipeUp : OnSwipeDown)();
}

}  // namespace corvane::ui
