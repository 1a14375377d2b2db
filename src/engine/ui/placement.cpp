#include "engine/ui/placement.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

namespace corvane::engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, text));
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto start = text.find_first_not_of(' '); start != text.npos; start = text.find_first_not_of(' ', start)) {
    words.push_back(text.substr(start, text.find(' ', start) - start));
    start += words.back().size();
  }
  return words;
}

float Number(std::string_view word) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) Refuse(word, "a number");
  return value;
}

glm::vec2 NamedPoint(std::string_view word) {
  constexpr std::array<std::string_view, 9> Names{"bl", "b", "br", "l", "c", "r", "tl", "t", "tr"};
  const auto index = static_cast<std::size_t>(std::ranges::find(Names, word) - Names.begin());
  if (index == Names.size()) Refuse(word, "one of tl t tr l c r bl b br");
  return glm::vec2(index % 3, index / 3) * 0.5f;
}

Extent ParseExtent(std::string_view word) {
  const auto number = word.substr(0, word.size() - 1);
  if (word == "auto") return {SizeRule::Content};
  if (word.ends_with('*')) return {SizeRule::Fill, number.empty() ? 1 : Number(number)};
  if (word.ends_with('%')) return {SizeRule::Fill, Number(number) / 100};
  return {SizeRule::Fixed, Number(word)};
}

}  // namespace

glm::vec2 ParsePoint(std::string_view text) {
  const auto words = Words(text);
  if (words.size() == 2) return {Number(words[0]), Number(words[1])};
  return NamedPoint(text);
}

Insets ParseInsets(std::string_view text) {
  const auto words = Words(text);
  if (words.empty() || words.size() == 3 || words.size() > 4) Refuse(text, "one, two or four numbers");
  const auto side = [&](std::size_t index) { return Number(words[index % words.size()]); };
  return {side(0), side(1), side(2), side(3)};
}

void Placement::ParseAt(std::string_view text) {
  const auto words = Words(text);
  if (words.size() != 1 && words.size() != 3) Refuse(text, "a point and perhaps two offsets, as in \"tl 24 16\"");
  Point = NamedPoint(words[0]);
  Offset = words.size() == 3 ? glm::vec2(Number(words[1]), Number(words[2])) : glm::vec2(0);
}

void Placement::ParseSize(std::string_view text) {
  const auto words = Words(text);
  if (words.empty() || words.size() > 2) Refuse(text, "a width and a height");
  Size = {ParseExtent(words.front()), ParseExtent(words.back())};
}

Extent Placement::ExtentAlong(Axis axis) const {
  return Point && Size[axis].Rule == SizeRule::Default ? Extent{SizeRule::Content} : Size[axis];
}

Anchoring Placement::Resolve() const {
  const glm::vec2 point = Point.value_or(glm::vec2(0.5f));
  Anchoring result{.Pivot = Pivot.value_or(point)};
  glm::vec2 min, max;
  for (const Axis axis : {Horizontal, Vertical}) {
    const float at = point[axis];
    const bool backwards = axis == Horizontal ? at == 1 : at != 0;
    const float shift = backwards ? -Offset[axis] : Offset[axis];
    const float low = LowSides(Margin)[axis];
    const float high = HighSides(Margin)[axis];
    const Extent extent = ExtentAlong(axis);
    if (extent.Rule == SizeRule::Fixed || extent.Rule == SizeRule::Content) {
      const float size = extent.Rule == SizeRule::Fixed ? extent.Value : 0;
      result.AnchorMin[axis] = result.AnchorMax[axis] = at;
      min[axis] = shift + glm::mix(low, -high, at) - size * at;
      max[axis] = min[axis] + size;
    } else {
      const float part = std::min(extent.Value, 1.0f);
      result.AnchorMin[axis] = at * (1 - part);
      result.AnchorMax[axis] = result.AnchorMin[axis] + part;
      min[axis] = shift + low;
      max[axis] = shift - high;
    }
  }
  result.SetOffsets(min, max);
  return result;
}

}  // namespace corvane::engine
