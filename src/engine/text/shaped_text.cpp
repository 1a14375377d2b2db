/*
 * Chooses a face for each character, then splits the text into runs and shapes each run into
 * glyphs. Faces and direction levels are set for the whole text first, because finding a run's end
 * compares them ahead of the shaping. Sprites and control characters get no glyphs and end a run;
 * sprites and tabs receive a fixed advance instead.
 */
#include "engine/text/shaped_text.h"

#include "engine/text/unicode.h"

namespace corvane::engine {
namespace {

constexpr float SpriteAdvance = 1.15f;
constexpr float TabAdvance = 1.5f;
constexpr char32_t EmojiSelector = 0xFE0F;

bool HasGlyphs(const RichText& text, std::size_t index) {
  return text.StyleAt(index).Sprite.empty() && CategoryOf(text.Text[index]) != UnicodeCategory::Control;
}

// Must be called in ascending order: a character that continues a cluster takes the face already
// chosen for the one before it, so the cluster is not split between fonts.
FaceId ChooseFace(const ShapedText& shaped, std::size_t index) {
  const std::u32string& text = shaped.Source.Text;
  const RunStyle& style = shaped.Source.StyleAt(index);
  if (style.Icon) return FaceId::Icons;
  if (ContinuesCluster(text, index)) return shaped.Characters[index - 1].Face;
  if (index + 1 < text.size() && text[index + 1] == EmojiSelector && FontFace::Get(FaceId::Emoji).GlyphOf(text[index]))
    return FaceId::Emoji;
  const FontWeight weight = style.Bold ? FontWeight::Bold : shaped.Type.Weight;
  return FindFace(shaped.Type.Family, weight, text[index]).value_or(FaceOf(shaped.Type.Family, weight));
}

// A run has one face, direction, style and script.
std::size_t RunEnd(const ShapedText& shaped, std::size_t begin) {
  const RichText& source = shaped.Source;
  const ShapedText::Character& first = shaped.Characters[begin];
  // Script 0 fits any run. The first other script found settles the run's, and a different one
  // ends it.
  std::uint32_t runScript = 0;
  std::size_t end = begin;
  for (; end < source.Text.size() && HasGlyphs(source, end); ++end) {
    const ShapedText::Character& next = shaped.Characters[end];
    const std::uint32_t script = ScriptOf(source.Text[end]);
    if (next.Face != first.Face || next.Level != first.Level ||
        source.StyleIndices[end] != source.StyleIndices[begin] || (script && runScript && script != runScript))
      break;
    if (script) runScript = script;
  }
  return end;
}

void ShapeRun(ShapedText& shaped, std::size_t begin, std::size_t end) {
  const bool rightToLeft = shaped.Characters[begin].Level % 2 == 1;
  const FontFace& face = FontFace::Get(shaped.Characters[begin].Face);
  // Only characters that a glyph names become starts again. If three characters merge into one
  // glyph of 0.9 em with a tracking of 0.05, the first gets 0.95 and the others keep 0.
  for (std::size_t i = begin; i < end; ++i) shaped.Characters[i].StartsCluster = false;
  for (const ShapedGlyph& glyph : face.Shape(shaped.Source.Text, begin, end, rightToLeft)) {
    ShapedText::Character& character = shaped.Characters.at(glyph.Cluster);
    if (character.GlyphCount++ == 0) {
      character.StartsCluster = true;
      character.FirstGlyph = static_cast<std::uint32_t>(shaped.Glyphs.size());
      // Tracking would tear joined scripts apart.
      character.Advance = rightToLeft ? 0 : shaped.Type.Tracking;
    }
    character.Advance += glyph.Advance;
    shaped.Glyphs.push_back(glyph);
  }
}

}  // namespace

// Sizes Characters from the member, since the parameter has been moved from by then.
ShapedText::ShapedText(RichText source, const Typeface& typeface)
    : Source(std::move(source)), Type(typeface), Characters(Source.Text.size()) {
  const std::vector<std::uint8_t> levels = DirectionLevels(Source.Text);
  for (std::size_t i = 0; i < Characters.size(); ++i)
    Characters[i] = {.Face = ChooseFace(*this, i), .Level = levels[i]};

  for (std::size_t begin = 0; begin < Characters.size();) {
    if (HasGlyphs(Source, begin)) {
      // The run holds at least the character at begin, so the loop always advances.
      const std::size_t end = RunEnd(*this, begin);
      ShapeRun(*this, begin, end);
      begin = end;
      continue;
    }
    if (!Source.StyleAt(begin).Sprite.empty()) Characters[begin].Advance = SpriteAdvance;
    if (Source.Text[begin] == U'\t') Characters[begin].Advance = TabAdvance;
    ++begin;
  }
}

}  // namespace corvane::engine
