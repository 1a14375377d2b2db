/*
 * Builds a textured band of triangles along a row of world points and queues it for drawing. It
 * measures the line first, then walks the points and lays rungs of two vertices across the way,
 * with two triangles between neighbouring rungs. The share of the length covered so far picks
 * width, colour and picture position.
 */
#include "engine/particles/ribbon_renderer.h"

#include <cmath>

#include "core/fields.h"
#include "engine/render/maths.h"
#include "engine/scene/codecs.h"

namespace corvane::engine {
namespace {

// Long stretches are cut up, so that the curves show on a line of two points too.
constexpr float FewestPieces = 12;

}  // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& f) {
  f.Base<Component>();
  f("width", &RibbonRenderer::Width);
  f("widths", &RibbonRenderer::WidthCurve);
  f("color", &RibbonRenderer::Tint);
  f("colors", &RibbonRenderer::ColorGradient);
  f("picture", &RibbonRenderer::Picture);
  f("blend", &RibbonRenderer::Blend);
  f("order", &RibbonRenderer::SortingOrder);
}

void RibbonRenderer::SubmitRibbon(RenderQueue& queue, std::span<const glm::vec3> points) {
  float length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Fewer than two points, or points that all coincide, give 0 and draw nothing. The division by
  // `length` and the access to `points[0]` below rely on this.
  if (!std::isnormal(length)) return;

  const CameraView& view = queue.View();
  const auto sideAt = [&](size_t i) {
    // Adding the unit directions to the next point and from the previous one turns a corner's rung
    // midway between its two stretches.
    const glm::vec3 along = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]) +
                            Normalized(points[i] - points[i > 0 ? i - 1 : 0]);
    return Normalized(glm::cross(along, view.Orthographic ? view.Forward : points[i] - view.Position));
  };
  const auto addRung = [&](glm::vec3 point, glm::vec3 side, float share) {
    const glm::vec3 reach = side * (Width * WidthCurve.Evaluate(share) / 2);
    const Color32 tint = Tint * ColorGradient.Evaluate(share);
    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.push_back({point - reach, TextureOffset + TextureScale * glm::vec2(share, 0), tint});
    _vertices.push_back({point + reach, TextureOffset + TextureScale * glm::vec2(share, 1), tint});
    // The first rung has nothing to join. The second starts at vertex 2 and adds triangles 0, 1, 2
    // and 2, 1, 3.
    if (first > 0) _indices.insert(_indices.end(), {first - 2, first - 1, first, first, first - 1, first + 1});
  };

  _vertices.clear();
  _indices.clear();
  glm::vec3 side = sideAt(0);
  addRung(points[0], side, 0);
  float covered = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    const glm::vec3 nextSide = sideAt(i);
    const float share = glm::distance(points[i - 1], points[i]) / length;
    // A stretch of the whole length gets 12 pieces, one of 5% gets ceil(0.6) = 1. Coinciding
    // points get 0, which skips the loop and its division.
    const float pieces = std::ceil(share * FewestPieces);
    for (float piece = 1; piece <= pieces; ++piece) {
      const float t = piece / pieces;
      addRung(Lerp(points[i - 1], points[i], t), Lerp(side, nextSide, t), covered + share * t);
    }
    covered += share;
    side = nextSide;
  }
  queue.AddTriangles(_vertices, _indices, {SoftTexture(Picture), Blend, SortingOrder});
}

}  // namespace corvane::engine
