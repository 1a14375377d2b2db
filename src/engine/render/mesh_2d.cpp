/*
 * Builds triangle lists by appending: the shape helpers push their vertices first and then name
 * them by index, so indices already handed out hold until Clear empties both lists together.
 */
#include "engine/render/mesh_2d.h"

namespace corvane::engine {

void Mesh2D::Clear() {
  Vertices.clear();
  Indices.clear();
}

uint32_t Mesh2D::AddVertex(glm::vec2 position, Color32 tint, glm::vec2 uv) {
  Vertices.push_back({position, uv, tint});
  return uint32_t(Vertices.size() - 1);
}

void Mesh2D::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  Indices.insert(Indices.end(), {a, b, c});
}

void Mesh2D::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  // The diagonal from a to c cuts the quad: corners 4, 5, 6, 7 give the triangles 4 5 6 and 4 6 7.
  Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

void Mesh2D::AddRect(const Rect& rect, Color32 tint, glm::vec2 uvBottomLeft, glm::vec2 uvTopRight) {
  const uint32_t first = AddVertex(rect.Min(), tint, uvBottomLeft);
  AddVertex({rect.XMax(), rect.Y}, tint, {uvTopRight.x, uvBottomLeft.y});
  AddVertex(rect.Max(), tint, uvTopRight);
  AddVertex({rect.X, rect.YMax()}, tint, {uvBottomLeft.x, uvTopRight.y});
  AddQuad(first, first + 1, first + 2, first + 3);
}

Rect Mesh2D::Extent() const {
  if (Vertices.empty()) return {};
  // Starts from a vertex rather than from zero, which would stretch the box to the origin.
  glm::vec2 min = Vertices.front().Position;
  glm::vec2 max = min;
  for (const Vertex2D& vertex : Vertices) {
    min = {std::min(min.x, vertex.Position.x), std::min(min.y, vertex.Position.y)};
    max = {std::max(max.x, vertex.Position.x), std::max(max.y, vertex.Position.y)};
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace corvane::engine
