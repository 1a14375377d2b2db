#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/enlisted.h"

namespace corvane::engine {

/// A box that rays (engine/render/physics.h) and pointers can hit. It turns and scales with its object.
///
/// Template fields: center, size.
class BoxCollider final : public Enlisted<BoxCollider> {
 public:
  static void Describe(Fields<BoxCollider>& f);

  /// Whether or not the collider is enabled.
  Bounds WorldBounds() const;
  /// How far along the ray it enters the box.
  std::optional<float> Intersect(const Ray& ray) const;

  glm::vec3 Center{0};
  glm::vec3 Size{1};
};

}  // namespace corvane::engine
