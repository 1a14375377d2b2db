#pragma once

#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/gradient.h"
#include "engine/particles/soft_shape.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace corvane::engine {

/// What lines and trails share: a band through a row of points that turns its face to the camera. The curves run from
/// 0 at the first point (a trail's head) to 1 at the last.
class RibbonRenderer : public Renderer {
 public:
  static void Describe(Fields<RibbonRenderer>& f);

  /// In metres, times `WidthCurve`.
  float Width = 0.1f;
  Curve WidthCurve = Curve::Constant(1);
  /// Times `ColorGradient`.
  Color Tint;
  Gradient ColorGradient;
  SoftShape Picture = SoftShape::Beam;
  /// The part of the picture that is shown: x runs along the band, y across.
  glm::vec2 TextureScale{1};
  glm::vec2 TextureOffset{0};
  BlendMode Blend = BlendMode::Additive;
  int SortingOrder = 0;

 protected:
  /// `points` are in the world.
  void SubmitRibbon(RenderQueue& queue, std::span<const glm::vec3> points);

 private:
  std::vector<WorldVertex> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace corvane::engine
