/*
 * Cuts triangle meshes along straight lines. AppendCut clips one triangle after another, and the
 * public functions combine its results into one side, a swept sector, or both sides in one mesh.
 */
#include "engine/ui/mesh_cutting.h"

#include <numbers>

namespace corvane::engine {
namespace {

Vertex2D Between(const Vertex2D& a, const Vertex2D& b, float t) {
  return {glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t),
          a.Tint.ToColor() * (1 - t) + b.Tint.ToColor() * t};
}

void AppendCut(Mesh2D& result, const Mesh2D& mesh, HalfPlane plane) {
  const auto beyond = [&](const Vertex2D& vertex) { return glm::dot(vertex.Position, plane.Normal) - plane.Limit; };
  for (std::size_t triangle = 0; triangle + 2 < mesh.Indices.size(); triangle += 3) {
    const auto first = result.Vertices.size();
    for (std::size_t corner = 0; corner < 3; ++corner) {
      const Vertex2D& from = mesh.Vertices[mesh.Indices[triangle + corner]];
      const Vertex2D& to = mesh.Vertices[mesh.Indices[triangle + (corner + 1) % 3]];
      const float a = beyond(from);
      const float b = beyond(to);
      if (a < 0) result.Vertices.push_back(from);
      // The edge crosses the line, so a and b differ and the division holds; distances of -1 and 3
      // give t = 0.25.
      if ((a < 0) != (b < 0)) result.Vertices.push_back(Between(from, to, a / (a - b)));
    }
    // Three or four points are left of a triangle that is not wholly outside, and they fan out
    // from the first.
    for (auto index = first + 2; index < result.Vertices.size(); ++index) result.AddTriangle(first, index - 1, index);
  }
}

/// The side that a hand pointing at `angle` is about to sweep.
HalfPlane Ahead(glm::vec2 centre, float angle) {
  // At angle 0 the normal is (0, -1), which keeps what lies above the centre.
  const glm::vec2 normal(std::sin(angle), -std::cos(angle));
  return {normal, glm::dot(normal, centre)};
}

}  // namespace

Mesh2D Cut(const Mesh2D& mesh, HalfPlane plane) {
  Mesh2D result = {.Page = mesh.Page};
  AppendCut(result, mesh, plane);
  return result;
}

Mesh2D CutSector(const Mesh2D& mesh, glm::vec2 centre, float start, float sweep) {
  const HalfPlane first = Ahead(centre, start);
  const HalfPlane last = Ahead(centre, start + sweep).Opposite();
  // Up to half a turn the sector is the overlap of both half planes. Beyond that it is their
  // union, so the second piece takes only what the first left, or the overlap would be there
  // twice.
  if (sweep <= std::numbers::pi_v<float>) return Cut(Cut(mesh, first), last);
  Mesh2D result = Cut(mesh, first);
  AppendCut(result, Cut(mesh, first.Opposite()), last);
  return result;
}

Mesh2D Crease(const Mesh2D& mesh, HalfPlane plane) {
  Mesh2D result = Cut(mesh, plane);
  AppendCut(result, mesh, plane.Opposite());
  return result;
}

}  // namespace corvane::engine
