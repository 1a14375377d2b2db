#pragma once

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace corvane::engine {

/// Shares of the view, on each side, that framing keeps clear.
struct ViewMargins {
  float Left = 0;
  float Right = 0;
  float Bottom = 0;
  float Top = 0;
};

/// How far a camera at `position`, turned by `rotation`, has to move back along its view for every point to show
/// within the margins: negative where it could come that much closer, 0 without points. `slope` is the half-width
/// and half-height in view at a distance of one (`Camera::HalfSpanAt(1)`).
float DistanceToFrame(glm::vec3 position, glm::quat rotation, glm::vec2 slope, std::span<const glm::vec3> points,
                      const ViewMargins& margins = {});

}  // namespace corvane::engine
