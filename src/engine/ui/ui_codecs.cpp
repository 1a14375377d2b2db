/*
 * Reads the interface's field types from short attribute texts. Words splits a text and converts
 * single words; a reader checks the number of words first, where it matters, because the
 * conversions index without a check. Errors go to the ReadContext, which quotes the text at fault.
 * Sprites are looked up by their whole text instead.
 */
#include "engine/ui/ui_codecs.h"

#include "engine/assets/catalogue.h"
#include "engine/scene/markup.h"
#include "engine/ui/theme_shapes.h"

namespace corvane {
namespace {

using namespace engine;

/// An attribute, word by word.
class Words {
 public:
  Words(const Json& json, ReadContext& context)
      : _context(context), _text(FromJson<std::string>(json, context)), _words(Tokenize(_text)) {}

  std::size_t Count() const { return _words.size(); }
  std::string_view operator[](std::size_t index) const { return _words[index]; }

  void ExpectCount(std::initializer_list<std::size_t> counts, std::string_view what) const {
    if (std::ranges::find(counts, Count()) == counts.end()) _context.FailExpected(what, Json(_text));
  }

  float Number(std::size_t index) const { return ToNumber(_words[index]); }

  glm::vec2 Point(std::size_t index) const {
    // Ordered from the bottom row up, three to a row, so the remainder by 3 gives x and the
    // quotient gives y, in halves: "tr" is 8, hence (1, 1), and "l" is 3, hence (0, 0.5).
    constexpr std::array<std::string_view, 9> Names{"bl", "b", "br", "l", "c", "r", "tl", "t", "tr"};
    const auto place = std::size_t(std::ranges::find(Names, _words[index]) - Names.begin());
    if (place == Names.size()) _context.FailExpected("one of tl t tr l c r bl b br", Json(_words[index]));
    return glm::vec2(place % 3, place / 3) * 0.5f;
  }

  // "auto" follows the content, "*" fills with weight 1, "2*" with weight 2, "50%" with 0.5, and
  // "120" is a fixed length.
  Extent Length(std::size_t index) const {
    const std::string_view word = _words[index];
    const std::string_view number = word.substr(0, word.size() - 1);
    if (word == "auto") return {SizeRule::Content};
    if (word.ends_with('*')) return {SizeRule::Fill, number.empty() ? 1 : ToNumber(number)};
    if (word.ends_with('%')) return {SizeRule::Fill, ToNumber(number) / 100};
    return {SizeRule::Fixed, ToNumber(word)};
  }

 private:
  float ToNumber(std::string_view word) const { return FromJson<float>(Json(word), _context); }

  ReadContext& _context;
  // Must stay declared before _words, which is built from it and holds views into it.
  std::string _text;
  std::vector<std::string_view> _words;
};

}  // namespace

void Codec<Insets>::Read(Insets& value, const Json& json, ReadContext& context) {
  const Words words(json, context);
  words.ExpectCount({1, 2, 4}, "\"all\", \"horizontal vertical\" or \"left top right bottom\"");
  // Wraps round the words given: "8 4" makes left and right 8, top and bottom 4, and a single word
  // serves for all four sides.
  const auto side = [&](std::size_t index) { return words.Number(index % words.Count()); };
  value = {side(0), side(1), side(2), side(3)};
}

void Codec<RectPoint>::Read(RectPoint& value, const Json& json, ReadContext& context) {
  const Words words(json, context);
  words.ExpectCount({1, 2}, "a point such as \"tl\", or two numbers");
  value.Value = words.Count() == 1 ? words.Point(0) : glm::vec2(words.Number(0), words.Number(1));
}

void Codec<PlacementAt>::Read(PlacementAt& value, const Json& json, ReadContext& context) {
  const Words words(json, context);
  words.ExpectCount({1, 3}, "a point and perhaps two offsets, as in \"tl 24 16\"");
  value = {words.Point(0), words.Count() == 3 ? glm::vec2(words.Number(1), words.Number(2)) : glm::vec2(0)};
}

void Codec<PlacementSize>::Read(PlacementSize& value, const Json& json, ReadContext& context) {
  const Words words(json, context);
  words.ExpectCount({1, 2}, "a width and a height");
  // A single word is both first and last, so it sets width and height alike.
  value.Extents = {words.Length(0), words.Length(words.Count() - 1)};
}

void Codec<GraphicMaterial>::Read(GraphicMaterial& value, const Json& json, ReadContext& context) {
  const Words words(json, context);
  // Starts from the defaults, so nothing of an earlier material remains. The words may come in any
  // order, and the last colour counts.
  value = {};
  for (std::size_t index = 0; index < words.Count(); ++index) {
    if (words[index] == "grey")
      value.Grey = true;
    else if (words[index] == "additive")
      value.Additive = true;
    else
      value.Tint = FromJson<Color>(Json(words[index]), context);
  }
}

void Codec<Sprite>::Read(Sprite& value, const Json& json, ReadContext& context) {
  const auto key = FromJson<std::string>(json, context);
  // The catalogue is asked before loading; a bracketed name it lacks is still tried as a theme
  // shape.
  value = key.contains('[') && Assets().HasSprite(key) ? Assets().LoadSpriteNow(key) : FindThemeShape(key);
  if (!value && !key.empty()) context.FailExpected("a sprite as \"Sheet[name]\", or a shape of the theme", json);
}

}  // namespace corvane
