/*
 * Carries a box given in its object's own space into the world for its bounds, and carries rays
 * the other way for hits, so a turned box is tested as it lies.
 */
#include "engine/render/box_collider.h"

#include "engine/scene/component_type.h"

namespace corvane::engine {

CORVANE_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields<BoxCollider>& f) {
  f.Base<Component>();
  f("center", &BoxCollider::Center);
  f("size", &BoxCollider::Size);
}

Bounds BoxCollider::WorldBounds() const {
  return Bounds{Center, glm::abs(Size) / 2.f}.Transformed(GetTransform().WorldMatrix());
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const glm::mat4& world = GetTransform().WorldMatrix();
  // An object scaled to zero along an axis has no inverse to take the ray through.
  if (glm::determinant(world) == 0) return std::nullopt;
  // The direction is not normalised again, so distances stay those of the world.
  const glm::mat4 toLocal = glm::inverse(world);
  return Bounds{Center, glm::abs(Size) / 2.f}.Intersect(
      {toLocal * glm::vec4(ray.Origin, 1), toLocal * glm::vec4(ray.Direction, 0)});
}

}  // namespace corvane::engine
