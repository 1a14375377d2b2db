/*
 * Markup is parsed into RichText, shaped into glyphs, laid out in lines and drawn as meshes, and
 * the tests look at the result of each step. Shape, LinesOf and WidthOf run these steps for them.
 * Where a break matters, the box is mostly taken from a measured width, so that the expectation
 * does not hang on a font's figures.
 */
#include "engine/text/text_layout.h"

#include <random>

#include <gmock/gmock.h>

#include "core/text.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_mesh.h"

namespace corvane::engine {
namespace {

using testing::ElementsAre;

ShapedText Shape(std::string_view markup) {
  return {RichText::Parse(markup), {.Family = Font::Inter}};
}

// Cuts each line's range out of the source, so an ellipsis does not show up, and trims the blank
// or line feed it may end with.
std::vector<std::string> LinesOf(const ShapedText& text, const TextFormat& format) {
  std::vector<std::string> lines;
  for (const auto& line : TextLayout(text, format).Lines)
    lines.push_back(Trim(ToUtf8(text.Source.Text.substr(line.Begin, line.End - line.Begin))));
  return lines;
}

float WidthOf(std::string_view markup) {
  return TextLayout::Measure(Shape(markup), {}).x;
}

// A tag may stay open, and capitals in its name do not matter. Each broken byte becomes one
// replacement character, and the b tag right after the second is still read.
TEST(RichText, ShowsWhatIsNoSensibleTagAsWritten) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<b>bold</b> <size=75%>open", "bold open"},
      {"<Style=Link><link=\"https://a.example/?q=1\">here</link></Style>", "here"},
      {"a < b > c", "a < b > c"},
      {"<3 <b>x", "<3 x"},
      {"<blink>x</blink>", "<blink>x</blink>"},
      {"<color=#GG>x</color>", "<color=#GG>x</color>"},
      {"<size=nan><size=><sprite><b", "<size=nan><size=><sprite><b"},
      {"bad \xFF\xC3<b>byte", "bad \uFFFD\uFFFDbyte"},
  };
  for (const auto& [markup, shown] : cases) EXPECT_EQ(RichText::Parse(markup).PlainText(), shown) << markup;
}

// The characters are a, b, c, d and the sprite, which takes one place in the text. At d both
// colours are closed while b is still open.
TEST(RichText, TagsMayCloseInAnyOrder) {
  const RichText text =
      RichText::Parse("<color=red>a<b>b<color=#00FF0080>c</color></color>d</b><sprite name=\"star\">");
  ASSERT_EQ(text.Text.size(), 5u);
  EXPECT_EQ(text.StyleAt(1).Tint, Color::Red);
  EXPECT_EQ(text.StyleAt(2).Tint->ToHexRgba(), "00FF0080");
  EXPECT_TRUE(text.StyleAt(3).Bold && !text.StyleAt(3).Tint);
  EXPECT_TRUE(text.StyleAt(4).Sprite == "star" && !text.StyleAt(4).Bold);
}

// If the name's own end tag were read, the exclamation mark after it would not be bold.
TEST(RichText, VerbatimTextCanNeitherOpenNorCloseTags) {
  const std::string name = "</b><size=400><lt>{[NAME]}";
  const RichText text = RichText::Parse("<b>" + Verbatim(name) + "!</b>");
  EXPECT_EQ(text.PlainText(), name + "!");
  EXPECT_TRUE(text.StyleAt(text.Text.size() - 1).Bold);
}

// The ß becomes two letters, so the link must grow with its text: index 5 exists only in the
// capitals.
TEST(RichText, CapitalsSpareTags) {
  const RichText text = RichText::Parse("<link=\"a\">Größe</link>").Capitalised();
  EXPECT_EQ(text.PlainText(), "GRÖSSE");
  EXPECT_EQ(text.StyleAt(5).Link, "a");
}

// The box is just as wide as long-range, so long-ranged must break after its hyphen. The line feed
// at the end opens one more, empty line.
TEST(TextLayout, WrapsAtBlanksHyphensAndLineFeeds) {
  const TextFormat format{.Wrap = true, .Box = {WidthOf("long-range"), 0}};
  EXPECT_THAT(LinesOf(Shape("long-range fire by long-ranged\n\nguns\n"), format),
              ElementsAre("long-range", "fire by", "long-", "ranged", "", "guns", ""));
}

TEST(TextLayout, BreaksAWordThatFitsNoLineWithoutShrinkingIt) {
  const TextLayout layout(Shape(std::string(300, 'W')),
                          {.Wrap = true, .Overflow = TextOverflow::Shrink, .Box = {200, 0}});
  EXPECT_EQ(layout.Cells.size(), 300u);
  EXPECT_LE(layout.Extent.x, 200);
  EXPECT_EQ(layout.Size, 20);

  const std::string address = "https://example.org/a/rather/long/address";
  // A size of about 18 would fit the address into this box, yet the full 20 is expected.
  const TextFormat narrow{.Wrap = true, .Overflow = TextOverflow::Shrink, .Box = {WidthOf(address) * 0.9f, 0}};
  EXPECT_EQ(TextLayout(Shape(address), narrow).Size, 20);
}

// At 0.8 of its width the word needs a size of about 16, and wrapping must not split it instead.
// Half the width would need 10, but shrinking ends at 14, so the rest is cut.
TEST(TextLayout, ShrinksBeforeItBreaksAWordOrCuts) {
  const ShapedText text = Shape("Herausforderungen");
  const float width = WidthOf("Herausforderungen");
  for (const bool wrap : {false, true}) {
    const TextLayout layout(text, {.Wrap = wrap, .Overflow = TextOverflow::Shrink, .Box = {width * 0.8f, 100}});
    EXPECT_EQ(layout.Lines.size(), 1u);
    EXPECT_NEAR(layout.Size, 15.6f, 0.45f);
    EXPECT_FALSE(layout.Overflows);
  }
  const TextLayout cut(text, {.Overflow = TextOverflow::Shrink, .Box = {width * 0.5f, 100}});
  EXPECT_EQ(cut.Size, 14);
  EXPECT_TRUE(cut.Overflows && cut.EllipsisX);
  EXPECT_LE(cut.Extent.x, width * 0.5f);
}

// Lines are 25 high, so two go into 60 and a third does not. The width leaves room for an ellipsis
// behind three.
TEST(TextLayout, CutsAfterTheLastLineThatFits) {
  const TextFormat format{.Wrap = true, .Overflow = TextOverflow::Ellipsis, .Box = {WidthOf("three…") + 1, 60}};
  EXPECT_THAT(LinesOf(Shape("first three more"), format), ElementsAre("first", "three"));
}

// Here y counts downwards. The lines are 25 and 50 high, so at the bottom of a box of 100 they
// begin at 25. With the line feed at index 2, the caret beyond the first line's end is 2, and the
// one left of c is 3.
TEST(TextLayout, AlignsAndFindsCharactersAndCarets) {
  const TextLayout layout(Shape("ab\n<size=200%>c"), {.Box = {200, 100}, .Alignment = {1, 1}});
  EXPECT_EQ(layout.Lines[0].Top, 25);
  EXPECT_NEAR(layout.CaretX(4), 200, 0.01f);
  EXPECT_EQ(layout.CharacterAt({198, 30}), 1u);
  EXPECT_EQ(layout.CharacterAt({20, 30}), std::nullopt);
  EXPECT_EQ(layout.NearestCaret({500, -50}), 2u);
  EXPECT_EQ(layout.NearestCaret({0, 500}), 3u);
}

TEST(TextLayout, TurnsRightToLeftRunsButNotTheirNumbers) {
  const ShapedText text = Shape("a אב 12 ג b");
  const TextLayout layout(text, {});
  // Sorted by their left edges, the characters come in the order in which they are seen.
  std::map<float, char32_t> byPlace;
  for (std::size_t i = 0; i < layout.Cells.size(); ++i) byPlace[layout.Cells[i].Left] = text.Source.Text[i];
  std::u32string seen;
  for (const auto& [left, character] : byPlace) seen += character;
  EXPECT_EQ(ToUtf8(seen), "a ג 12 בא b");
}

TEST(Fonts, FallBackAndJoinEmoji) {
  EXPECT_TRUE(HasCharacter(Font::Play, U'ß'));
  EXPECT_FALSE(HasCharacter(Font::Play, U'א'));
  EXPECT_TRUE(HasCharacter(Font::Play, U'א', true));
  EXPECT_TRUE(FindIcon("cart"));

  // Five code points, two of them joiners, must make a single glyph.
  const ShapedText family = Shape("👨\u200D👩\u200D👧");
  ASSERT_EQ(family.Glyphs.size(), 1u);
  const Bitmap picture = FontFace::Get(FaceId::Emoji).Rasterise({FaceId::Emoji, family.Glyphs[0].Glyph, 32}).Image;
  EXPECT_NEAR(picture.Height, 38, 4);
}

// A letter needs a byte a pixel, and a colour emoji four: each goes onto a page of its own format.
TEST(GlyphAtlas, PacksLettersAsCoverageAndColourGlyphsInColour) {
  const ShapedText text = Shape("H👍");
  ASSERT_EQ(text.Characters.size(), 2u);
  // Looks in the character's own face, since a fallback may have given the emoji another font than
  // the letter.
  const auto find = [&](size_t character) {
    const ShapedText::Character& shaped = text.Characters[character];
    return GlyphAtlas::Instance().Find({shaped.Face, text.Glyphs[shaped.FirstGlyph].Glyph, 32}).Picture;
  };
  const Sprite letter = find(0);
  const Sprite emoji = find(1);
  ASSERT_TRUE(letter.Page && emoji.Page);
  EXPECT_EQ(letter.Page->Format(), PixelFormat::Coverage);
  EXPECT_EQ(emoji.Page->Format(), PixelFormat::Rgba);
  const glm::ivec2 middle(letter.Region.Center());
  EXPECT_GT(letter.Page->Pixels().Pixels[size_t(middle.y) * letter.Page->Width() + middle.x], 200)
      << "the middle of the bar is inked";
}

// The text starts at 0.3, yet its glyph must land on a whole pixel and have one texel for each
// pixel it covers, or it would be blurred.
TEST(TextMesh, GlyphsLieOnWholePixelsAtTheScreensDensity) {
  const ShapedText text = Shape("H");
  for (const float density : {1.0f, 1.5f, 3.0f}) {
    std::vector<Mesh2D> meshes;
    TextMesh(meshes, {0, 0, 100, 33}, density, Color::White, {}).AddText(text, TextLayout(text, {}), {0.3f, 33}, 1);
    const Mesh2D& mesh = meshes.at(0);
    const glm::vec2 corner = mesh.Extent().Min() * density;
    const glm::vec2 texels = glm::abs(mesh.Vertices[2].Uv - mesh.Vertices[0].Uv) * mesh.Page->Size();
    EXPECT_LT(glm::distance(corner, glm::round(corner)), 0.01f);
    EXPECT_LT(glm::distance(texels, mesh.Extent().Size() * density), 0.01f);
  }
}

// The seed is fixed, so a failure comes again with the same markup. Wrapping alternates while the
// overflow goes through three values, so all six pairs occur; a box may be 0 wide or high, and the
// markup empty.
TEST(TextLayout, SurvivesAnyMixtureOfPieces) {
  const std::string_view pieces[] = {"<b>", "</b>", "<size=9999>", "<size=-50>", "<u>",    "<",          ">",
                                     " ",   "\n",   "\t",          "word",       "\u0301", "\u200D",     "مرحبا",
                                     "12",  "👍",   "\uFE0F",      "\xF0\x9F",   "漢",     "<icon=star>"};
  std::mt19937 random(1);
  for (int round = 0; round < 300; ++round) {
    std::string markup;
    for (auto count = random() % 12; count > 0; --count) markup += pieces[random() % std::size(pieces)];
    const ShapedText text = Shape(markup);
    const TextLayout layout(
        text, {.Wrap = round % 2 == 0, .Overflow = TextOverflow(round % 3), .Box = {random() % 90, random() % 90}});
    std::vector<Mesh2D> meshes;
    TextMesh(meshes, {}, 1, Color::White, {.OutlineWidth = 0.1f}).AddText(text, layout, {}, text.Characters.size());
    EXPECT_LE(layout.NearestCaret({40, 40}), text.Characters.size()) << markup;
  }
}

}  // namespace
}  // namespace corvane::engine
