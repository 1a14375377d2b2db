#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace corvane::engine {

// What the tags around a character have made of it.
struct RunStyle {
  std::optional<Color> Tint;
  float SizeFactor = 1;  // Of the label's size.
  float SizeOffset = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Icon = false;
  std::string Sprite;  // The character is this picture.
  std::optional<std::string> Link;

  float SizeFrom(float labelSize) const;
};

// A text as characters with styles. docs/text.md lists the tags.
struct RichText {
  // Whatever is no tag that makes sense where it stands shows as it was written. An open tag holds to the end.
  static RichText Parse(std::string_view markup);
  static RichText Plain(std::string_view text);

  const RunStyle& StyleAt(std::size_t index) const { return Styles[StyleIndices[index]]; }
  RichText Capitalised() const;
  // Without tags and pictures.
  std::string PlainText() const;

  std::u32string Text;
  std::vector<std::uint32_t> StyleIndices;  // One for each character.
  std::vector<RunStyle> Styles{1};
};

// Markup that shows `text` as it stands. Pass whatever a player wrote through this before it becomes part of a longer
// text or the value of a parameter: the result holds no tag of theirs, no parameter, and is never a term's key.
std::string Verbatim(std::string_view text);

}  // namespace corvane::engine
