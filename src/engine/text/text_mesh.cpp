/*
 * Builds the quads for text, icons, inline sprites and underlines and appends them to the caller's
 * meshes. Positions come in as interface units, are turned into pixels counted from the graphic's
 * corner, rounded there, and turned back into units by AddQuad, through which every quad passes.
 * AddText adds sprites and underlines while it walks the cells but gathers the glyphs, so that
 * they follow in one batch. Quads stay in the order they are added.
 */
#include "engine/text/text_mesh.h"

#include <algorithm>

#include "engine/text/glyph_atlas.h"
#include "engine/text/inline_sprites.h"

namespace corvane::engine {
namespace {

// Small glyphs are rasterised at several places within a pixel, or their spacing would be uneven.
constexpr float SubPixelPlaces = 3;
// In pixels. A larger glyph starts on a whole pixel.
constexpr float LargestSubPixelSize = 32;
constexpr float SizeSteps = 2;  // A pixel.

// In ems.
constexpr float IconMiddle = 0.375f;  // Above the icon font's baseline.
constexpr float CapitalMiddle = 0.35f;
constexpr float UnderlineDepth = 0.16f;
constexpr float UnderlineThickness = 0.06f;

// With two steps, 10.3 becomes round(20.6) / 2 = 10.5.
float RoundTo(float value, float steps) {
  return std::round(value * steps) / steps;
}

}  // namespace

TextMesh::TextMesh(std::vector<Mesh2D>& meshes, const Rect& rect, float pixelsPerUnit, Color color,
                   const FontMaterial& material)
    : _meshes(meshes), _origin(rect.Min()), _density(pixelsPerUnit), _color(color), _material(material) {}

void TextMesh::AddText(const ShapedText& text, const TextLayout& layout, glm::vec2 corner, std::size_t count) {
  const auto penAt = [&](float x, const TextLayout::Line& line) { return corner + glm::vec2(x, -line.Baseline); };
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < std::min(count, layout.Cells.size()); ++i) {
    const TextLayout::Cell& cell = layout.Cells[i];
    const TextLayout::Line& line = layout.Lines[cell.LineIndex];
    const ShapedText::Character& character = text.Characters[i];
    const RunStyle& style = text.Source.StyleAt(i);
    const Color tint = style.Tint.value_or(_color);
    glm::vec2 pen = penAt(cell.Left, line);

    // At size 20 and width 24, the square's middle is 7 above the baseline and its bottom 5 below.
    if (!style.Sprite.empty())
      AddSprite(FindInlineSprite(style.Sprite),
                {pen.x, pen.y + CapitalMiddle * cell.Size - cell.Width / 2, cell.Width, cell.Width});
    // A cell whose middle is at or past the line's right edge gets no underline.
    if (style.Underline && cell.Left + cell.Width / 2 < line.Left + line.Width)
      AddUnderline(pen, cell.Width, cell.Size, tint);
    // The pen starts afresh at each cell's left edge, so advances add up only within one
    // character.
    for (const ShapedGlyph& glyph : std::span(text.Glyphs).subspan(character.FirstGlyph, character.GlyphCount)) {
      glyphs.push_back({character.Face, glyph.Glyph, pen + glyph.Offset * cell.Size, cell.Size, tint, style.Italic});
      pen.x += glyph.Advance * cell.Size;
    }
  }
  // The ellipsis waits until all cells are shown, and takes the graphic's colour, not a run's
  // tint.
  if (layout.EllipsisX && count >= layout.Cells.size()) {
    const auto [face, glyph] = EllipsisOf(text.Type);
    glyphs.push_back({face, glyph.Glyph, penAt(*layout.EllipsisX, layout.Lines.back()), layout.Size, _color});
  }
  AddGlyphs(glyphs);
}

void TextMesh::AddIcon(char32_t icon, glm::vec2 centre, float size) {
  const Glyph glyph{FaceId::Icons, FontFace::Get(FaceId::Icons).GlyphOf(icon),
                    centre - glm::vec2(0.5f, IconMiddle) * size, size, _color};
  AddGlyphs({&glyph, 1});
}

// One pass for each layer, or a glyph's shadow and outline would cover the face of the glyph
// before it.
void TextMesh::AddGlyphs(std::span<const Glyph> glyphs) {
  if (_material.ShadowOffset != glm::vec2(0))
    for (const Glyph& glyph : glyphs) AddGlyph(glyph, Layer::Shadow);
  if (_material.OutlineWidth > 0)
    for (const Glyph& glyph : glyphs) AddGlyph(glyph, Layer::Outline);
  for (const Glyph& glyph : glyphs) AddGlyph(glyph, Layer::Face);
}

void TextMesh::AddGlyph(const Glyph& glyph, Layer layer) {
  const bool coloured = glyph.Face == FaceId::Emoji;
  const float size = RoundTo(glyph.Size * _density, SizeSteps);
  if (size <= 0 || (coloured && layer != Layer::Face)) return;

  glm::vec2 pen = glm::round(ToPixels(glyph.Pen));
  GlyphRequest request{glyph.Face, glyph.Index, std::min(size, GlyphAtlas::GreatestSize), 0, 0, glyph.Slanted};
  // An x of 10.4 gives 31 thirds: the pen goes to pixel 10 and the glyph is rasterised a third
  // further right. 10.9 gives 33 thirds, which is pixel 11 with no shift.
  if (size <= LargestSubPixelSize && !coloured && glyph.Face != FaceId::Icons) {
    const float places = std::round(ToPixels(glyph.Pen).x * SubPixelPlaces);
    pen.x = std::floor(places / SubPixelPlaces);
    request.Shift = (places - pen.x * SubPixelPlaces) / SubPixelPlaces;
  }

  Color tint = coloured ? Color::White : glyph.Tint * _material.FaceColor;
  // Outlines and shadows share the widened shape and take their colour from the material, but fade
  // with the glyph's own alpha.
  if (layer != Layer::Face) {
    request.Outline = _material.OutlineWidth * request.Size;
    tint = (layer == Layer::Shadow ? _material.ShadowColor : _material.OutlineColor) * Color::White.WithAlpha(tint.A);
  }
  if (layer == Layer::Shadow) pen += glm::round(_material.ShadowOffset * size);

  const GlyphAtlas::Entry& entry = GlyphAtlas::Instance().Find(request);
  if (!entry.Picture) return;
  // This is 1 unless the size was capped at GreatestSize; then the largest picture is enlarged.
  const float stretch = size / request.Size;
  const glm::vec2 corner = pen + entry.Corner * stretch;
  AddQuad(entry.Picture, Rect::FromMinMax(corner, corner + entry.Picture.Region.Size() * stretch), tint);
}

void TextMesh::AddSprite(const Sprite& sprite, const Rect& square) {
  if (!sprite) return;
  // Keeps the sprite's proportions: 64 by 32 in a square of 20 gives halves of 10 and 5.
  const glm::vec2 half = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) * square.Width / 2.0f;
  AddQuad(sprite, Rect::FromMinMax(ToPixels(square.Center() - half), ToPixels(square.Center() + half)), Color::White);
}

void TextMesh::AddUnderline(glm::vec2 pen, float width, float size, Color tint) {
  // Both ends are rounded as positions, not as a start and a width, so the underlines of adjoining
  // cells meet without a gap or an overlap.
  const glm::vec2 from = glm::round(ToPixels({pen.x, pen.y - UnderlineDepth * size}));
  const float to = std::round(ToPixels({pen.x + width, 0}).x);
  const float thickness = std::max(1.0f, std::round(UnderlineThickness * size * _density));
  AddQuad({}, {from.x, from.y, to - from.x, thickness}, tint * _material.FaceColor);
}

void TextMesh::AddQuad(const Sprite& sprite, const Rect& pixels, Color tint) {
  // Only the last mesh is looked at: joining an earlier one with the same page would change the
  // drawing order.
  if (_meshes.empty() || _meshes.back().Page != sprite.Page) _meshes.push_back({.Page = sprite.Page});
  const Rect rect = Rect::FromMinMax(_origin + pixels.Min() / _density, _origin + pixels.Max() / _density);
  if (sprite)
    _meshes.back().AddRect(rect, tint, sprite.UvAt({0, 0}), sprite.UvAt({1, 1}));
  else
    _meshes.back().AddRect(rect, tint);
}

}  // namespace corvane::engine
