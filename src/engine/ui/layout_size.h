#pragma once

#include <limits>
#include <span>

#include "engine/ui/axis.h"

namespace corvane::engine {

/// What something asks of a layout along one axis.
struct LayoutSize {
  float Min = 0;
  float Preferred = 0;
  float Flexible = 0;  ///< Its share of the room left once everything has its preferred size.
  float Max = std::numeric_limits<float>::infinity();  ///< It takes no more than this, however much room is left.
};

/// A component with a natural size: a text, a picture, a group. It calls `RectTransform::SetLayoutDirty` when its
/// answer changes. Widths are settled before heights are asked for, so a height may depend on the current width.
class ILayoutElement {
 public:
  virtual LayoutSize Measure(Axis axis) = 0;

 protected:
  ~ILayoutElement() = default;
};

/// Shares `room` among things in a line, leaving each one's size in its `Preferred`, and returns the room left over.
/// Too little room shrinks them evenly towards their minimums; a surplus goes to the flexible ones, none beyond its
/// most, and what they leave is left over.
float ShareRoom(std::span<LayoutSize> sizes, float room);

}  // namespace corvane::engine
