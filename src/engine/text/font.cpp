/*
 * Picks the font file that draws a character, and looks up icon characters by name. FaceOf maps a
 * font and weight to one face; FindFace tries that face and then the fallbacks, and HasCharacter
 * builds on both. Asking whether a face has a character opens its file on first use.
 */
#include "engine/text/font.h"

#include <fstream>
#include <map>
#include <string>

#include "engine/text/font_face.h"

namespace corvane::engine {
namespace {

// From here on, a coloured picture is preferred to a fallback's plain one.
constexpr char32_t FirstPictograph = 0x1F000;

using IconTable = std::map<std::string, char32_t, std::less<>>;

IconTable ReadIconTable() {
  IconTable table;
  std::ifstream file(FontFace::Folder() / "icons.txt");
  std::string name;
  // Reads pairs of a name and a hexadecimal code, and stops at the first pair that does not parse.
  // Of two equal names the first is kept; a missing file gives an empty table.
  for (std::uint32_t code = 0; file >> name >> std::hex >> code;) table.emplace(name, code);
  return table;
}

bool Has(FaceId face, char32_t character) {
  return FontFace::Get(face).GlyphOf(character) != 0;
}

}  // namespace

std::span<const EnumEntry> EnumNamesOf(FontWeight) {
  static constexpr EnumEntry Names[] = {{"Regular", FontWeight::Regular},
                                        {"Medium", FontWeight::Medium},
                                        {"SemiBold", FontWeight::SemiBold},
                                        {"Bold", FontWeight::Bold}};
  return Names;
}

FaceId FaceOf(Font font, FontWeight weight) {
  switch (font) {
    // Play has two files, so Medium (500) falls to the regular one and SemiBold (600) rises to the
    // bold.
    case Font::Play: return weight >= FontWeight::SemiBold ? FaceId::PlayBold : FaceId::PlayRegular;
    case Font::Mono: return FaceId::Mono;
    case Font::Icons: return FaceId::Icons;
    case Font::Inter: break;
  }
  if (weight >= FontWeight::Bold) return FaceId::InterBold;
  if (weight >= FontWeight::SemiBold) return FaceId::InterSemiBold;
  return weight >= FontWeight::Medium ? FaceId::InterMedium : FaceId::InterRegular;
}

std::optional<FaceId> FindFace(Font font, FontWeight weight, char32_t character) {
  if (character >= FirstPictograph && Has(FaceId::Emoji, character)) return FaceId::Emoji;
  const FaceId fallback = weight >= FontWeight::SemiBold ? FaceId::FallbackBold : FaceId::FallbackRegular;
  // The order is the preference. Emoji comes last here, so a character below FirstPictograph gets
  // a plain glyph if one of the text faces has it.
  for (const FaceId face : {FaceOf(font, weight), FaceOf(Font::Inter, weight), fallback, FaceId::Emoji})
    if (Has(face, character)) return face;
  return std::nullopt;
}

bool HasCharacter(Font font, char32_t character, bool searchFallbacks) {
  if (searchFallbacks) return FindFace(font, FontWeight::Regular, character).has_value();
  return Has(FaceOf(font, FontWeight::Regular), character);
}

std::optional<char32_t> FindIcon(std::string_view name) {
  static const IconTable table = ReadIconTable();
  const auto found = table.find(name);
  return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace corvane::engine
