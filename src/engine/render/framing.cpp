#include "engine/render/framing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::engine {

float DistanceToFrame(glm::vec3 position, glm::quat rotation, glm::vec2 slope, std::span<const glm::vec3> points,
                      const ViewMargins& margins) {
  if (points.empty()) return 0;
  // A point at (x, z) in the camera's space shows within a side that leaves `share` clear while
  // |x| <= (1 - 2 share) * slope * (z + back).
  const auto needs = [](float across, float depth, float slope, float share) {
    return std::abs(across) / (std::max(1 - 2 * share, 0.01f) * slope) - depth;
  };
  float back = std::numeric_limits<float>::lowest();
  const glm::quat inverse = glm::conjugate(rotation);
  for (const glm::vec3 point : points) {
    const glm::vec3 local = inverse * (point - position);
    back = std::max(back, needs(local.x, local.z, slope.x, local.x < 0 ? margins.Left : margins.Right));
    back = std::max(back, needs(local.y, local.z, slope.y, local.y < 0 ? margins.Bottom : margins.Top));
  }
  return back;
}

}  // namespace corvane::engine
