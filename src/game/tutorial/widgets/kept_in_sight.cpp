/*
 * Measures the part of the screen that an object covers. An interface object answers with its own
 * rectangle. For others, the bounds of each active renderer are projected by the camera that
 * CameraOf picks for its layer, and the results are joined.
 */
#include "game/tutorial/widgets/kept_in_sight.h"

#include <algorithm>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace corvane::tutorial {
namespace {

const engine::Camera* CameraOf(const engine::SceneObject& object) {
  const Ref<engine::Camera> main = engine::Camera::Main();
  if (main && main->CullingMask.Has(object.Layer())) return main.Get();
  const std::vector<engine::Camera*> cameras = engine::Camera::InDrawingOrder();
  const auto draws = [&](const engine::Camera* camera) { return camera->CullingMask.Has(object.Layer()); };
  // The list is in drawing order, so the search runs from its end to find the front camera: if A,
  // B and C draw in turn and only A and B hold the layer, B is taken.
  const auto front = std::ranges::find_if(cameras.rbegin(), cameras.rend(), draws);
  return front == cameras.rend() ? nullptr : *front;
}

}  // namespace

CORVANE_COMPONENT(KeptInSight);

std::optional<engine::Rect> KeptInSight::ScreenArea() const {
  if (const engine::RectTransform* rect = engine::RectTransform::Of(&Node())) return rect->ScreenRect();
  std::optional<engine::Rect> area;
  for (const Ref<engine::Renderer>& renderer : Node().GetComponentsInChildren<engine::Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const std::optional<engine::Bounds> bounds = renderer->WorldBounds();
    const engine::Camera* camera = CameraOf(renderer->Node());
    if (!bounds || !camera) continue;
    const std::optional<engine::Rect> drawn = camera->ScreenAreaOf(*bounds);
    // The first rectangle is taken as it is, since joining it to an empty one at the origin would
    // stretch the area. Spans of 100 to 200 and 150 to 300 then join to 100 to 300.
    if (drawn) area = area ? area->Union(*drawn) : *drawn;
  }
  return area;
}

}  // namespace corvane::tutorial
