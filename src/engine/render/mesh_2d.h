#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/color.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace corvane::engine {

struct Vertex2D {
  glm::vec2 Position{0};
  glm::vec2 Uv{0};
  /// Straight alpha; multiplies the texture.
  Color32 Tint;
};

/// Flat triangles in a widget's own units (y up), of either winding. The widget keeps its mesh, and makes it anew only
/// when its shape changes: placement, tint, clipping and effects are applied by the DrawList. The interface is drawn
/// without multisampling, so a slanted edge wants a fringe, one pixel wide, that fades to alpha 0.
struct Mesh2D {
  /// None for plain geometry. Text with glyphs on several pages keeps a mesh a page.
  TexturePtr Page;
  std::vector<Vertex2D> Vertices;
  std::vector<uint32_t> Indices;

  bool IsEmpty() const { return Indices.empty(); }
  /// Drops the geometry and keeps the page.
  void Clear();

  /// Returns the new vertex's index.
  uint32_t AddVertex(glm::vec2 position, Color32 tint, glm::vec2 uv = {0, 0});
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Four vertices in order around the edge.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  /// The default coordinates show the whole page upright.
  void AddRect(const Rect& rect, Color32 tint, glm::vec2 uvBottomLeft = {0, 1}, glm::vec2 uvTopRight = {1, 0});

  /// The least rectangle around the vertices.
  Rect Extent() const;
};

}  // namespace corvane::engine
