/*
 * Tests a renderer's layer and world box against the enabled cameras, on demand and apart from
 * drawing.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace corvane::engine {

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  const std::optional<Bounds> bounds = WorldBounds();
  return std::ranges::any_of(Camera::Enabled(), [&](const Camera* camera) {
    // Without a box, the camera's mask alone decides.
    return camera->CullingMask.Has(Node().Layer()) && (!bounds || camera->View().Sees(*bounds));
  });
}

}  // namespace corvane::engine
