#pragma once

#include <deque>
#include <vector>

#include "engine/particles/ribbon_renderer.h"

namespace corvane::engine {

/// A band along the way that its object has lately come. It is cleared when disabled; call `Clear` after a jump.
class TrailRenderer final : public RibbonRenderer {
 public:
  static void Describe(Fields<TrailRenderer>& f);

  void Clear() { _marks.clear(); }
  /// In the world, the head first.
  std::vector<glm::vec3> Points() const;
  void Submit(RenderQueue& queue) override { SubmitRibbon(queue, Points()); }

  /// Seconds for which a place stays part of the trail.
  float Lifetime = 0.3f;
  /// While off, the head stays where it is and the rest runs out.
  bool Emitting = true;

 private:
  struct Mark {
    glm::vec3 Position;
    double Time;
  };

  void OnDisable() override;
  void LateUpdate() override;

  std::deque<Mark> _marks;
};

}  // namespace corvane::engine
