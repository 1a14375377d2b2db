#include "engine/ui/shape_geometry.h"

#include <algorithm>
#include <cmath>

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
  };
  const Color white = Color::White;
  const Case cases[] = {
      {"a circle that fades out",
       {.Form = ShapeForm::Circle, .FillTo = white.WithAlpha(0), .Blend = ShapeBlend::Outwards},
       false},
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
    // Half a pixel, and a little more where a curve's corners are mitred.
    EXPECT_NEAR(left, each.Smoothed ? box.X - 0.5f : box.X + 0.5f, 0.01f) << each.What;
    EXPECT_NEAR(right, each.Smoothed ? box.XMax() + 0.5f : box.XMax() - 0.5f, 0.01f) << each.What;

    size_t paintNothing = 0;
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
      const auto clear = [&](size_t corner) { return mesh.Vertices[mesh.Indices[i + corner]].Tint.A == 0; };
      if (clear(0) && clear(1) && clear(2)) ++paintNothing;
    }
    if (each.Style.Blend == ShapeBlend::Outwards) EXPECT_EQ(paintNothing, 0u) << each.What;
  }
}

}  // namespace
}  // namespace corvane::engine
