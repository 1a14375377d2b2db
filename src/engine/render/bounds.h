#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace corvane::engine {

struct Ray {
  glm::vec3 Origin{0};
  glm::vec3 Direction{0, 0, 1};

  glm::vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
  glm::vec3 Center{0};
  /// Half of the size.
  glm::vec3 Extents{0};

  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  glm::vec3 Min() const { return Center - Extents; }
  glm::vec3 Max() const { return Center + Extents; }
  glm::vec3 Size() const { return Extents * 2.f; }

  bool Contains(glm::vec3 point) const;
  Bounds Union(const Bounds& other) const;
  /// The least axis-aligned box around this one after `matrix`.
  Bounds Transformed(const glm::mat4& matrix) const;
  /// How far along the ray it enters the box, in lengths of its direction. A ray that starts inside does not hit.
  std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace corvane::engine
