/*
 * Records where its object has been and hands those places to the ribbon as points. `LateUpdate`
 * puts new marks at the front and removes outdated ones from the back, so the marks run from
 * newest to oldest.
 */
#include "engine/particles/trail_renderer.h"

#include "core/fields.h"
#include "core/time.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::engine {

CORVANE_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& f) {
  f.Base<RibbonRenderer>();
  f("life", &TrailRenderer::Lifetime);
  f("emit", &TrailRenderer::Emitting);
  f.Operation("Clear", &TrailRenderer::Clear);
}

std::vector<glm::vec3> TrailRenderer::Points() const {
  std::vector<glm::vec3> points;
  for (const Mark& mark : _marks) {
    // An object at rest leaves marks of different times at one place; these merge into one point.
    if (points.empty() || points.back() != mark.Position) points.push_back(mark.Position);
  }
  return points;
}

// Without clearing, a trail enabled again elsewhere could stretch from its old place to the new
// one.
void TrailRenderer::OnDisable() {
  RibbonRenderer::OnDisable();
  Clear();
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Elapsed();
  // While the clock stands still, no second mark is added for the same moment.
  if (Emitting && (_marks.empty() || _marks.front().Time < now)) _marks.push_front({GetTransform().Position(), now});

  // The tail slides along its last stretch instead of losing it all at once.
  const double oldest = now - Lifetime;
  while (!_marks.empty() && _marks.back().Time < oldest) {
    const Mark tail = _marks.back();
    _marks.pop_back();
    if (_marks.empty() || _marks.back().Time <= oldest) continue;
    // Here the tail is older than `oldest` and its neighbour newer, so the divisor is above 0.
    // With times 0.9 and 1.1 and `oldest` at 1.0, the new tail lies halfway. Its time equals
    // `oldest`, which ends the loop.
    const auto share = static_cast<float>((oldest - tail.Time) / (_marks.back().Time - tail.Time));
    _marks.push_back({Lerp(tail.Position, _marks.back().Position, share), oldest});
  }
}

}  // namespace corvane::engine
