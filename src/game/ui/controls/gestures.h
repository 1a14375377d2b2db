#pragma once

#include "core/event.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// What the swipe detectors share: an event for each direction.
class SwipeEvents : public engine::Component {
 public:
  static void Describe(Fields<SwipeEvents>& f);

  Event<> OnSwipeLeft, OnSwipeRight, OnSwipeUp, OnSwipeDown;
};

/// Hears swipes that start on its object and run near an axis.
class SwipeControl : public SwipeEvents, public engine::IPressHandler {
 public:
  static void Describe(Fields<SwipeControl>& f);

  void OnPointerUp(const engine::PointerEvent& event) override;

 protected:
  /// In pixels.
  float _minimumDistance = 200;

 private:
  float _horizontalThreshold = 0.7f;
  float _verticalThreshold = 0.7f;
};

/// The same, and a click for anything shorter than a swipe.
class SwipeControlWithButton final : public SwipeControl, public engine::IClickHandler {
 public:
  static void Describe(Fields<SwipeControlWithButton>& f);

  void OnPointerClick(const engine::PointerEvent& event) override;

  Event<> OnClick;
};

}  // namespace corvane::ui
