#pragma once

#include "core/event.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// What the swipe detectors share: an event for each direction.
class SwipeEvents : public engine::Component {
 public:
  static void Describe(Fields<SwipeEvents>& f);

  Event<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
};

/// Hears swipes anywhere on the screen. Up and down name the way that a page would scroll: against the finger.
class Swipe final : public SwipeEvents {
 public:
  static void Describe(Fields<Swipe>& f);

 private:
  void Update() override;

  glm::vec2 _downPosition{0};
  float _threshold = 25;
};

}  // namespace corvane::ui
