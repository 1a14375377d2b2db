#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/bitmap.h"
#include "engine/text/font.h"

namespace corvane::engine {

// Lengths are in ems, y up.
struct ShapedGlyph {
  std::uint32_t Glyph = 0;
  std::uint32_t Cluster = 0;  // The first character that the glyph stands for.
  float Advance = 0;
  glm::vec2 Offset{0};
};

// Lengths are in pixels.
struct GlyphRequest {
  FaceId Face = FaceId::PlayRegular;
  std::uint32_t Glyph = 0;
  float Size = 0;
  float Shift = 0;    // How far the pen stands to the right of a pixel's edge.
  float Outline = 0;  // Grows the shape by this much on every side.
  bool Slanted = false;

  auto operator<=>(const GlyphRequest&) const = default;
};

struct GlyphBitmap {
  Bitmap Image;           // Coverage, unless the face is coloured.
  glm::ivec2 Bearing{0};  // From the pen to the top left corner, y up.
};

// One font file, opened on first use and kept for the life of the process, across restarts. A file that cannot be
// read is reported once and has no characters. Main thread only.
class FontFace {
 public:
  static FontFace& Get(FaceId id);
  static std::filesystem::path Folder();

  explicit FontFace(const std::filesystem::path& file);
  ~FontFace();

  // Zero when the face lacks the character.
  std::uint32_t GlyphOf(char32_t character) const;
  float CapHeight() const;

  // Shapes text[begin, end), a run of one script and direction; the glyphs come from left to right. Nothing is hinted,
  // so a text takes the same room at every density.
  std::vector<ShapedGlyph> Shape(std::span<const char32_t> text, std::size_t begin, std::size_t end,
                                 bool rightToLeft) const;
  GlyphBitmap Rasterise(const GlyphRequest& request);

 private:
  struct Handles;
  std::unique_ptr<Handles> _handles;
};

}  // namespace corvane::engine
