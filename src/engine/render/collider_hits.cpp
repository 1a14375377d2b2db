/*
 * Registers itself with the event system as a hit source, and answers a pointer's position by
 * casting a ray through the cameras from front to back, each with its own mask and far clip.
 */
#include <ranges>

#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/physics.h"

namespace corvane::engine {
namespace {

/// Lets pointers hit the colliders that the cameras see, wherever the interface leaves them free.
class ColliderHits final : public System, public IHitSource {
 public:
  ColliderHits() { GetSystem<EventSystem>().AddHitSource(*this, *this, 0); }

  void CollectHits(glm::vec2 point, std::vector<PointerHit>& hits) override {
    const std::vector<Camera*> cameras = Camera::InDrawingOrder();
    for (const Camera* place : std::views::reverse(cameras)) {
      const Camera& camera = *place;
      for (const RaycastHit& hit : RaycastAll(camera.ScreenPointToRay(point), camera.CullingMask, camera.FarClip)) {
        hits.push_back({hit.Collider->Node(), hit.Point, hit.Distance});
      }
      // A world camera with a backdrop covers what the cameras behind it drew, so the search ends
      // here.
      if (!camera.OverInterface && camera.Behind != Backdrop::None) return;
    }
  }
};

}  // namespace

CORVANE_SYSTEM(ColliderHits, 0);

}  // namespace corvane::engine
