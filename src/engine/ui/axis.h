#pragma once

#include <glm/glm.hpp>

#include "engine/render/rect.h"

namespace corvane::engine {

/// A direction of the interface. It indexes a vector: `size[Horizontal]`.
enum Axis : int { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
  return axis == Horizontal ? Vertical : Horizontal;
}

/// The insets at the sides where the coordinates are lowest, where they are highest, and where reading starts.
inline glm::vec2 LowSides(const Insets& insets) {
  return {insets.Left, insets.Bottom};
}
inline glm::vec2 HighSides(const Insets& insets) {
  return {insets.Right, insets.Top};
}
inline glm::vec2 LeadingSides(const Insets& insets) {
  return {insets.Left, insets.Top};
}
inline glm::vec2 BothSides(const Insets& insets) {
  return LowSides(insets) + HighSides(insets);
}

inline Rect Inset(const Rect& rect, const Insets& insets) {
  return Rect::FromMinMax(rect.Min() + LowSides(insets), rect.Max() - HighSides(insets));
}

}  // namespace corvane::engine
