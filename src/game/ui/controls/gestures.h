#pragma once

#include <glm/gtc/quaternion.hpp>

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

/// Turns a model by horizontal drags on its object, and turns it back when disabled.
class TouchRotation final : public engine::Component, public engine::IDragHandler {
 public:
  static void Describe(Fields<TouchRotation>& f);

  void SetTarget(Ref<engine::Transform> target);
  void OnDrag(const engine::PointerEvent& event) override;

 private:
  void Awake() override { SetTarget(_target); }
  void OnDisable() override;

  Ref<engine::Transform> _target;
  glm::quat _defaultRotation{1, 0, 0, 0};
  /// Degrees a pixel and second.
  float _speed = 12;
};

}  // namespace corvane::ui
