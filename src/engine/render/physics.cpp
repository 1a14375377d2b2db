/*
 * Casts a ray by testing every enabled box collider in turn, so the cost grows with their number;
 * Raycast does the same full pass and takes the first sorted hit.
 */
#include "engine/render/physics.h"

#include <algorithm>

#include "engine/render/maths.h"

namespace corvane::engine {

std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask layers, float maxDistance) {
  // Makes distances world lengths: direction (0, 0, 5) becomes (0, 0, 1).
  const Ray unit{ray.Origin, Normalized(ray.Direction)};
  std::vector<RaycastHit> hits;
  for (BoxCollider* collider : BoxCollider::Enabled()) {
    if (!layers.Has(collider->Node().Layer())) continue;
    const std::optional<float> distance = collider->Intersect(unit);
    if (distance && *distance <= maxDistance) hits.push_back({collider, unit.PointAt(*distance), *distance});
  }
  // Being stable, it leaves equal distances in the order of Enabled().
  std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, layers, maxDistance);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace corvane::engine
