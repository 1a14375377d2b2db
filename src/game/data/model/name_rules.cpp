#include "game/data/model/name_rules.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/text.h"

namespace corvane::data {
namespace {

struct Range {
  char32_t First;
  char32_t Last;
};

constexpr auto Hidden = std::to_array<Range>({
    {0x00A0, 0x00A0},    // no-break space
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x1680, 0x1680},    // Ogham space
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian selectors and vowel separator
    {0x2000, 0x200F},    // spaces, zero-width characters, direction marks
    {0x2028, 0x202F},    // separators, embeddings, overrides, narrow space
    {0x205F, 0x206F},    // mathematical space, invisible operators, isolates, deprecated formats
    {0x3000, 0x3000},    // ideographic space
    {0x3164, 0x3164},    // Hangul filler
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // zero-width no-break space
    {0xFFA0, 0xFFA0},    // half-width Hangul filler
    {0xFFF0, 0xFFFB},    // specials and interlinear annotations
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0000, 0xE0FFF},  // tags and supplementary variation selectors
});

/// Letters of other scripts, and signs, that read as a Latin letter in lower case.
constexpr auto LookAlikes = std::to_array<std::pair<char32_t, char>>({
    {U'0', 'o'},      {U'1', 'l'},      {U'|', 'l'},      {U'i', 'l'},      {U'\u0131', 'l'},  // dotless i
    {U'\u0430', 'a'}, {U'\u0432', 'b'}, {U'\u0435', 'e'}, {U'\u0451', 'e'}, {U'\u043A', 'k'},  // а в е ё к
    {U'\u043C', 'm'}, {U'\u043D', 'h'}, {U'\u043E', 'o'}, {U'\u0440', 'p'}, {U'\u0441', 'c'},  // м н о р с
    {U'\u0442', 't'}, {U'\u0443', 'y'}, {U'\u0445', 'x'}, {U'\u0455', 's'}, {U'\u0456', 'l'},  // т у х ѕ і
    {U'\u0457', 'l'}, {U'\u0458', 'j'}, {U'\u04BB', 'h'}, {U'\u04CF', 'l'}, {U'\u0501', 'd'},  // ї ј һ ӏ ԁ
    {U'\u051B', 'q'}, {U'\u051D', 'w'}, {U'\u0261', 'g'},                                      // ԛ ԝ ɡ
    {U'\u03B1', 'a'}, {U'\u03B2', 'b'}, {U'\u03B5', 'e'}, {U'\u03B6', 'z'}, {U'\u03B7', 'n'},  // α β ε ζ η
    {U'\u03B9', 'l'}, {U'\u03BA', 'k'}, {U'\u03BC', 'u'}, {U'\u03BD', 'v'}, {U'\u03BF', 'o'},  // ι κ μ ν ο
    {U'\u03C1', 'p'}, {U'\u03C4', 't'}, {U'\u03C5', 'u'}, {U'\u03C7', 'x'},                    // ρ τ υ χ
});

/// The Latin-1 letters with accents, from U+00E0, as their plain letters; 0 for those without one.
constexpr std::string_view AccentedLatin{"aaaaaaaceeeeiiii\0nooooo\0ouuuuy\0y", 32};

bool IsCombiningMark(char32_t character) {
  return (character >= 0x0300 && character <= 0x036F) || (character >= 0x1AB0 && character <= 0x1AFF) ||
         (character >= 0x1DC0 && character <= 0x1DFF) || (character >= 0x20D0 && character <= 0x20FF) ||
         (character >= 0xFE20 && character <= 0xFE2F);
}

/// Upper case to lower, for the scripts whose letters look Latin.
char32_t Lower(char32_t character) {
  if (character < 0x80) return character >= U'A' && character <= U'Z' ? character + 32 : character;
  if ((character >= 0x00C0 && character <= 0x00DE && character != 0x00D7) ||
      (character >= 0x0410 && character <= 0x042F))
    return character + 32;
  if (character >= 0x0400 && character <= 0x040F) return character + 80;
  if (character >= 0x0391 && character <= 0x03A9 && character != 0x03A2) return character + 32;
  if (character >= 0x0500 && character <= 0x052F && character % 2 == 0) return character + 1;
  if (character == 0x04C0) return 0x04CF;
  return character;
}

}  // namespace

bool IsHiddenOrDirectional(char32_t character) {
  return std::ranges::any_of(Hidden,
                             [&](const Range& range) { return character >= range.First && character <= range.Last; });
}

bool HasHiddenOrDirectional(std::string_view text) {
  return std::ranges::any_of(ToUtf32(text), &IsHiddenOrDirectional);
}

std::string FoldForComparison(std::string_view name) {
  std::u32string folded;
  for (char32_t character : ToUtf32(name)) {
    if (IsHiddenOrDirectional(character) || IsCombiningMark(character)) continue;
    character = Lower(character);
    if (character >= 0x00E0 && character <= 0x00FF && AccentedLatin.at(character - 0x00E0) != '\0')
      character = static_cast<char32_t>(AccentedLatin.at(character - 0x00E0));
    const auto* alike = std::ranges::find(LookAlikes, character, &std::pair<char32_t, char>::first);
    if (alike != LookAlikes.end()) character = static_cast<char32_t>(alike->second);
    folded.push_back(character);
  }
  return ToUtf8(folded);
}

bool ReadAlike(std::string_view first, std::string_view second) {
  return FoldForComparison(first) == FoldForComparison(second);
}

}  // namespace corvane::data
