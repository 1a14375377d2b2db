/*
 * Interpolates, turns and composes for a left-handed world in degrees. Most rotation helpers rest
 * on Normalized, which gives zero for a vector without direction; they test for that zero and fall
 * back to no rotation or a substitute axis, where dividing would spread NaN.
 */
#include "engine/render/maths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace corvane::engine {
namespace {

constexpr float Tiny = 1e-6f;

// Expects a unit vector. Near the vertical, WorldUp would give a cross product close to zero, so
// the forward axis stands in. Its sign makes straight up and straight down both yield WorldRight.
glm::vec3 AnyPerpendicular(glm::vec3 direction) {
  return glm::normalize(glm::cross(std::abs(direction.y) < 0.9f ? WorldUp : -WorldForward * direction.y, direction));
}

}  // namespace

// The tolerance grows with the values: 1000 and 1000.0005 match, while 0 and 1e-7 do not.
bool Approximately(float a, float b) {
  return std::abs(a - b) <= Tiny * std::max({std::abs(a), std::abs(b), Tiny});
}

// Floor makes negatives wrap upwards: -1 in a length of 3 gives 2. The clamp catches rounding at
// the ends.
float Repeat(float value, float length) {
  return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

// For a length of 3, a value of 4 gives 3 - |4 - 3| = 2, on the way back.
float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself prevents overshoot. A negative `maxDelta` moves away from it.
  return std::abs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
  return glm::distance(current, target) <= maxDistance ? target : current + Normalized(target - current) * maxDistance;
}

glm::vec3 Normalized(glm::vec3 vector) {
  const float length = glm::length(vector);
  return length > Tiny ? vector / length : glm::vec3(0);
}

glm::quat Euler(glm::vec3 degrees) {
  return AngleAxis(degrees.y, WorldUp) * AngleAxis(degrees.x, WorldRight) * AngleAxis(degrees.z, WorldForward);
}

glm::vec3 EulerAngles(glm::quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // How far the forward axis reaches along the ground; zero when it points straight up or down.
  const float level = std::hypot(m[2].x, m[2].z);
  glm::vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Looking straight up or down, y and z turn about the same axis.
  if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

  glm::vec3 degrees = glm::degrees(radians);
  for (int axis = 0; axis < 3; ++axis) {
    // Rounding must not turn a zero into 359.99.
    degrees[axis] = degrees[axis] < -1e-3f ? degrees[axis] + 360 : std::max(0.f, degrees[axis]);
  }
  return degrees;
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
  const glm::vec3 unit = Normalized(axis);
  return unit == glm::vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
  const glm::vec3 z = Normalized(forward);
  if (z == glm::vec3(0)) return NoRotation;
  glm::vec3 x = Normalized(glm::cross(up, z));
  // `up` runs along `forward`, so any sideways axis will do.
  if (x == glm::vec3(0)) x = AnyPerpendicular(z);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(glm::quat a, glm::quat b) {
  const glm::quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same turn, so |w| keeps the angle within 180. Unlike
  // acos, atan2 stays precise for tiny angles.
  return glm::degrees(2 * std::atan2(glm::length(glm::vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float Angle(glm::vec3 a, glm::vec3 b) {
  return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

glm::quat Slerp(glm::quat from, glm::quat to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Tiny also guards the division when the rotations coincide. With 90 degrees to go and 30
  // allowed, `t` is 1/3.
  return angle <= std::max(maxDegrees, Tiny) ? to : Slerp(from, to, maxDegrees / angle);
}

glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxDegrees) {
  const glm::vec3 start = Normalized(from);
  if (start == glm::vec3(0)) return from;
  glm::vec3 axis = Normalized(glm::cross(start, Normalized(to)));
  // Same or opposite directions leave no axis, so one is chosen across `start`.
  if (axis == glm::vec3(0)) axis = glm::cross(start, AnyPerpendicular(start));
  return AngleAxis(std::min(maxDegrees, Angle(from, to)), axis) * from;
}

glm::mat4 ComposeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
          glm::vec4(position, 1)};
}

// Even heights spread points evenly over the sphere's surface. Volume grows with the cube of the
// radius, hence the cube root: a `w` of 1/8 gives radius 0.5.
glm::vec3 PointInUnitSphere(float u, float v, float w) {
  const float height = 2 * u - 1;
  const float ring = std::sqrt(std::max(0.f, 1 - height * height));
  const float angle = 2 * std::numbers::pi_v<float> * v;
  return glm::vec3(ring * std::cos(angle), height, ring * std::sin(angle)) * std::cbrt(w);
}

}  // namespace corvane::engine
