#pragma once

#include <vector>

#include "engine/render/mesh_2d.h"
#include "engine/render/sprite.h"
#include "engine/text/font_material.h"
#include "engine/text/text_layout.h"

namespace corvane::engine {

// Turns glyphs into quads that lie on whole pixels of the screen. Lives for the making of one graphic's meshes.
class TextMesh {
 public:
  // `rect` is the graphic's; its bottom left corner is drawn on a whole pixel.
  TextMesh(std::vector<Mesh2D>& meshes, const Rect& rect, float pixelsPerUnit, Color color,
           const FontMaterial& material);

  // The first `count` characters. `corner` is the top left of the layout's box.
  void AddText(const ShapedText& text, const TextLayout& layout, glm::vec2 corner, std::size_t count);
  // One glyph of the icon font, with its em square around `centre`.
  void AddIcon(char32_t icon, glm::vec2 centre, float size);

 private:
  enum class Layer { Shadow, Outline, Face };

  struct Glyph {
    FaceId Face = FaceId::PlayRegular;
    std::uint32_t Index = 0;
    glm::vec2 Pen{0};
    float Size = 0;
    Color Tint;
    bool Slanted = false;
  };

  void AddGlyphs(std::span<const Glyph> glyphs);
  void AddGlyph(const Glyph& glyph, Layer layer);
  void AddSprite(const Sprite& sprite, const Rect& square);
  void AddUnderline(glm::vec2 pen, float width, float size, Color tint);
  void AddQuad(const Sprite& sprite, const Rect& pixels, Color tint);
  glm::vec2 ToPixels(glm::vec2 point) const { return (point - _origin) * _density; }

  std::vector<Mesh2D>& _meshes;
  glm::vec2 _origin;
  float _density;
  Color _color;
  const FontMaterial& _material;
};

}  // namespace corvane::engine
