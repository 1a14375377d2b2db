// Interpolation and rotations. The world is left-handed: x right, y up, z forward. Angles are in degrees, and Euler
// angles turn about z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace corvane::engine {

inline constexpr glm::vec3 WorldRight{1, 0, 0};
inline constexpr glm::vec3 WorldUp{0, 1, 0};
inline constexpr glm::vec3 WorldForward{0, 0, 1};
inline constexpr glm::quat NoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
  return value > 1 ? 1 : value > 0 ? value : 0;
}

/// For floats, vectors and colours.
template <typename T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

/// As LerpUnclamped, with `t` held to 0..1.
template <typename T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, held to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Whether the two differ by no more than rounding.
bool Approximately(float a, float b);
/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);
/// The unit vector, or zero for a vector too short to have a direction.
glm::vec3 Normalized(glm::vec3 vector);

glm::quat Euler(glm::vec3 degrees);
inline glm::quat Euler(float x, float y, float z) {
  return Euler({x, y, z});
}
/// The inverse of Euler, each angle in 0..360.
glm::vec3 EulerAngles(glm::quat rotation);
glm::quat AngleAxis(float degrees, glm::vec3 axis);
/// The rotation that turns +z to `forward`; no rotation for a zero vector.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = WorldUp);
/// The angle between two rotations or two directions, 0..180.
float Angle(glm::quat a, glm::quat b);
float Angle(glm::vec3 a, glm::vec3 b);
/// Along the shorter way, with `t` held to 0..1.
glm::quat Slerp(glm::quat from, glm::quat to, float t);
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);
/// Turns the direction `from` towards `to`, keeping its length.
glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxDegrees);

/// Scales, then rotates, then moves.
glm::mat4 ComposeMatrix(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

/// Maps three uniform numbers in 0..1 to a uniformly spread point inside the unit sphere.
glm::vec3 PointInUnitSphere(float u, float v, float w);

}  // namespace corvane::engine
