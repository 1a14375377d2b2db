#pragma once

#include <vector>

#include "engine/particles/ribbon_renderer.h"

namespace corvane::engine {

/// A band through given points: a laser, a beam, a bolt. Fewer than two points show nothing.
class LineRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<LineRenderer>& f);

  void Submit(RenderQueue& queue) override;

  std::vector<glm::vec3> Points;
  /// Whether the points are in the object's own space, or in the world.
  bool Local = false;
};

}  // namespace corvane::engine
