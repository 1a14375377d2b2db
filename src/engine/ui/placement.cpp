/*
 * Turns a node's placement attributes into anchors, pivot and offsets, one axis at a time. Fixed
 * and content sizes hang from a single anchor, and the rest stretch between two.
 */
#include "engine/ui/placement.h"

namespace corvane::engine {

Extent Placement::ExtentAlong(Axis axis) const {
  const Extent extent = Size.Extents[axis];
  return At && extent.Rule == SizeRule::Default ? Extent{SizeRule::Content} : extent;
}

Anchoring Placement::Resolve() const {
  const auto [point, offset] = At.value_or(PlacementAt{});
  Anchoring result{.Pivot = Pivot.value_or(point)};
  glm::vec2 min, max;
  for (const Axis axis : {Horizontal, Vertical}) {
    const float at = point[axis];
    const bool backwards = axis == Horizontal ? at == 1 : at != 0;
    // At the right edge an inward offset of 24 has to shift by -24.
    const float shift = backwards ? -offset[axis] : offset[axis];
    const float low = LowSides(Margin)[axis];
    const float high = HighSides(Margin)[axis];
    const Extent extent = ExtentAlong(axis);
    if (extent.Rule == SizeRule::Fixed || extent.Rule == SizeRule::Content) {
      const float size = extent.Rule == SizeRule::Fixed ? extent.Value : 0;
      result.AnchorMin[axis] = result.AnchorMax[axis] = at;
      // At the right edge, size 100 and margin 8 give a min of -108 and a max of -8. Content
      // starts at size 0 until layout measures it.
      min[axis] = shift + glm::mix(low, -high, at) - size * at;
      max[axis] = min[axis] + size;
    } else {
      const float part = std::min(extent.Value, 1.0f);
      // Half the parent, hung from the right, spans the anchors 0.5 to 1.
      result.AnchorMin[axis] = at * (1 - part);
      result.AnchorMax[axis] = result.AnchorMin[axis] + part;
      min[axis] = shift + low;
      max[axis] = shift - high;
    }
  }
  result.SetOffsets(min, max);
  return result;
}

}  // namespace corvane::engine
