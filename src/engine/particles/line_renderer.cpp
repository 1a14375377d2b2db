/*
 * Hands the line's points to SubmitRibbon, as they stand if they are in the world, otherwise taken
 * through the object's transform first.
 */
#include "engine/particles/line_renderer.h"

#include "core/fields.h"
#include "engine/scene/codecs.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::engine {

CORVANE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& f) {
  f.Base<RibbonRenderer>();
  f("points", &LineRenderer::Points);
  f("local", &LineRenderer::Local);
}

void LineRenderer::Submit(RenderQueue& queue) {
  if (!Local) return SubmitRibbon(queue, Points);
  // A copy, since Points must stay in local units for the next frame's transform.
  std::vector<glm::vec3> inWorld;
  inWorld.reserve(Points.size());
  for (const glm::vec3& point : Points) inWorld.push_back(GetTransform().TransformPoint(point));
  SubmitRibbon(queue, inWorld);
}

}  // namespace corvane::engine
