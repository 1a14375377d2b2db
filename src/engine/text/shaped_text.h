#pragma once

#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/rich_text.h"

namespace corvane::engine {

struct Typeface {
  Font Family = Font::Play;
  FontWeight Weight = FontWeight::Regular;
  float Tracking = 0;  // Ems added after each character.
};

// Rich text turned into glyphs. It is measured in ems, so one shaping serves every size and width.
struct ShapedText {
  struct Character {
    FaceId Face = FaceId::PlayRegular;
    std::uint8_t Level = 0;     // Odd runs from right to left.
    bool StartsCluster = true;  // The first character of a cluster has all of its glyphs and its advance.
    float Advance = 0;
    std::uint32_t FirstGlyph = 0;
    std::uint32_t GlyphCount = 0;
  };

  ShapedText() = default;
  ShapedText(RichText source, const Typeface& typeface);

  RichText Source;
  Typeface Type;
  std::vector<Character> Characters;  // One for each of the source's.
  std::vector<ShapedGlyph> Glyphs;
};

}  // namespace corvane::engine
