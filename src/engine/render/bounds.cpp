/*
 * Tests, merges and transforms axis-aligned boxes, each held as a centre and half sizes.
 */
#include "engine/render/bounds.h"

#include <algorithm>
#include <limits>

namespace corvane::engine {

bool Bounds::Contains(glm::vec3 point) const {
  return glm::all(glm::lessThanEqual(glm::abs(point - Center), Extents));
}

Bounds Bounds::Union(const Bounds& other) const {
  return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
  glm::vec3 extents(0);
  // Absolute values add up each axis's reach, so the new box encloses the turned one. A square
  // with half sides of 1, turned by 45 degrees, gets about 1.41.
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(glm::vec3(matrix[axis])) * Extents[axis];
  return {matrix * glm::vec4(Center, 1), extents};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = Center[axis] - ray.Origin[axis];
    // A ray parallel to these two faces either misses the box or is not limited by them.
    if (ray.Direction[axis] == 0) {
      if (std::abs(offset) > Extents[axis]) return std::nullopt;
      continue;
    }
    // With the centre 5 ahead, a half size of 1 and a direction of 2, the ray is between the faces
    // from 2 to 3.
    const float middle = offset / ray.Direction[axis];
    const float half = std::abs(Extents[axis] / ray.Direction[axis]);
    enter = std::max(enter, middle - half);
    leave = std::min(leave, middle + half);
  }
  // The ray hits if it enters through the last pair of faces before leaving the first. One that
  // starts inside has a negative `enter` and yields nothing.
  if (enter >= 0 && enter <= leave) return enter;
  return std::nullopt;
}

}  // namespace corvane::engine
