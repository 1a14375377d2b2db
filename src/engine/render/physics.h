// Ray casts against the enabled BoxColliders.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/box_collider.h"
#include "engine/render/layer_mask.h"

namespace corvane::engine {

struct RaycastHit {
  Ref<BoxCollider> Collider;
  glm::vec3 Point{0};
  float Distance = 0;
};

inline constexpr float UnlimitedDistance = std::numeric_limits<float>::infinity();

/// Every collider that the ray enters, the nearest first. The ray's direction may have any length.
std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers = {}, float maxDistance = UnlimitedDistance);
/// The nearest of them.
std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers = {}, float maxDistance = UnlimitedDistance);

}  // namespace corvane::engine
