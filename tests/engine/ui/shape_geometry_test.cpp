#include "engine/ui/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>

namespace corvane::engine {
namespace {

// Every edge is smoothed over a pixel, half of it outside the outline, except where the fill fades out to nothing
// at the edge: there a ramp would join two clear rings and paint nothing, at the cost of its triangles.
TEST(Shapes, AnEdgeIsSmoothedWhereTheFillReachesItAndCostsNoTrianglesWhereItFadesToNothing) {
  struct Case {
    const char* What;
    ShapeStyle Style;
    bool Smoothed;
    // Half a pixel, and a little more where a curve's corners are mitred: most where a fade's few corners turn
    // sharply at the ends of a flat circle.
    float Mitred = 0.01f;
  };
  const Color white = Color::White;
  const Case cases[] = {
      {"a circle that fades out",
       {.Form = ShapeForm::Circle, .FillTo = white.WithAlpha(0), .Blend = ShapeBlend::Outwards},
       false,
       0.03f},
      {"a circle that fades to half",
       {.Form = ShapeForm::Circle, .FillTo = white.WithAlpha(0.5f), .Blend = ShapeBlend::Outwards},
       true},
      {"a box that fades out downwards", {.FillTo = white.WithAlpha(0)}, true},
      {"a plain circle", {.Form = ShapeForm::Circle}, true},
  };
  const Rect box{100, 50, 200, 80};
  for (const Case& each : cases) {
    Mesh2D mesh;
    AddShape(mesh, each.Style, box, 1);
    ASSERT_FALSE(mesh.IsEmpty()) << each.What;
    float left = INFINITY, right = -INFINITY;
    for (const Vertex2D& vertex : mesh.Vertices) {
      left = std::min(left, vertex.Position.x);
      right = std::max(right, vertex.Position.x);
    }
    EXPECT_NEAR(left, each.Smoothed ? box.X - 0.5f : box.X + 0.5f, each.Mitred) << each.What;
    EXPECT_NEAR(right, each.Smoothed ? box.XMax() + 0.5f : box.XMax() - 0.5f, each.Mitred) << each.What;

    size_t paintNothing = 0;
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
      const auto clear = [&](size_t corner) { return mesh.Vertices[mesh.Indices[i + corner]].Tint.A == 0; };
      if (clear(0) && clear(1) && clear(2)) ++paintNothing;
    }
    if (each.Style.Blend == ShapeBlend::Outwards) EXPECT_EQ(paintNothing, 0u) << each.What;
  }
}

// A fill that fades out from its middle shows no edge, so its outline needs only as many corners as keep the fade
// round: it strays from a round fade by under a level of 255 anywhere, at a fraction of the triangles that a sharp
// circle of its size takes.
TEST(Shapes, AFadeFromTheMiddleOutStaysRoundWithFewTriangles) {
  const Rect box{0, 0, 704, 242};
  const ShapeStyle fade{.Form = ShapeForm::Circle, .FillTo = Color::White.WithAlpha(0), .Blend = ShapeBlend::Outwards};
  Mesh2D mesh;
  AddShape(mesh, fade, box, 1);
  Mesh2D sharp;
  AddShape(sharp, {.Form = ShapeForm::Circle}, box, 1);
  EXPECT_LT(mesh.Indices.size() * 2, sharp.Indices.size());

  // The alpha that the triangle holding `point` paints there, if one does.
  const auto alphaAt = [&](glm::vec2 point) -> std::optional<float> {
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
      const Vertex2D& a = mesh.Vertices[mesh.Indices[i]];
      const Vertex2D& b = mesh.Vertices[mesh.Indices[i + 1]];
      const Vertex2D& c = mesh.Vertices[mesh.Indices[i + 2]];
      const glm::vec2 u = b.Position - a.Position, v = c.Position - a.Position, w = point - a.Position;
      const float area = u.x * v.y - u.y * v.x;
      const float s = (w.x * v.y - w.y * v.x) / area, t = (u.x * w.y - u.y * w.x) / area;
      if (s < -1e-4f || t < -1e-4f || s + t > 1 + 1e-4f) continue;
      return (a.Tint.A * (1 - s - t) + b.Tint.A * s + c.Tint.A * t) / 255.f;
    }
    return std::nullopt;
  };
  // The fade reaches nothing half a pixel inside the outline.
  const glm::vec2 radii = box.Size() / 2.0f - 0.5f;
  float strayed = 0;
  for (int ray = 0; ray < 720; ++ray) {
    const float angle = 2 * std::numbers::pi_v<float> * float(ray) / 720;
    for (int step = 0; step <= 40; ++step) {
      const float out = float(step) / 40;
      const glm::vec2 point = box.Center() + radii * out * glm::vec2(std::cos(angle), std::sin(angle));
      const float painted = alphaAt(point).value_or(0);
      strayed = std::max(strayed, std::abs(painted - (1 - out)));
    }
  }
  EXPECT_LT(strayed * 255, 1.0f);
}

}  // namespace
}  // namespace corvane::engine
