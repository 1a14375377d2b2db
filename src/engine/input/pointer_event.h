#pragma once

#include <glm/glm.hpp>

#include "core/ref.h"
#include "engine/render/input_event.h"

namespace corvane::engine {

class SceneObject;

/// Something that lies under a point of the screen.
struct PointerHit {
  Ref<SceneObject> Target;
  /// Where a collider was met, and how far from its camera; zero for the interface.
  glm::vec3 WorldPoint{0};
  float Distance = 0;
};

/// A finger or mouse button as handlers see it. Positions are screen pixels from the bottom left.
struct PointerEvent {
  int PointerId = LeftMousePointer;
  glm::vec2 Position{0};
  /// Since the pointer's previous event.
  glm::vec2 Delta{0};
  glm::vec2 PressPosition{0};
  /// Wheel notches, in OnScroll.
  glm::vec2 Scroll{0};
  /// 2 for the second press of a double click, and so on.
  int ClickCount = 0;
  bool IsDragging = false;
  /// The topmost thing under the pointer.
  PointerHit Hit;

  /// A finger or the left mouse button: the pointers that work controls.
  bool IsPrimary() const { return PointerId >= LeftMousePointer; }
};

}  // namespace corvane::engine
