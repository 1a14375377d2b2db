/*
 * Sorts characters into categories, scripts and directions with HarfBuzz's Unicode tables, and
 * builds the rules for clusters, line breaks and two-way text on them. DirectionLevels splits the
 * text at newlines and hands each line to ResolveLine. That finds the line's base direction, has
 * ResolveNumbers settle letters and digits, then gives the neutral characters a side and writes
 * the levels. Nothing is kept between calls.
 */
#include "engine/text/unicode.h"

#include <algorithm>
#include <span>

#include <hb.h>

namespace corvane::engine {
namespace {

constexpr char32_t Joiner = 0x200D;
constexpr char32_t NoBreakSpace = 0xA0;
constexpr char32_t NarrowNoBreakSpace = 0x202F;
constexpr char32_t ZeroWidthSpace = 0x200B;
// Text wholly below this has no right-to-left letters.
constexpr char32_t FirstRightToLeft = 0x590;

bool IsSkinTone(char32_t character) {
  return character >= 0x1F3FB && character <= 0x1F3FF;
}
bool IsEmojiTag(char32_t character) {
  return character >= 0xE0020 && character <= 0xE007F;
}
// The range begins with the Japanese kana, so a line may break before those too.
bool IsIdeograph(char32_t character) {
  return character >= 0x3040 && character <= 0x9FFF;
}

enum class Direction { Neutral, Left, Right, Number };

// Only letters give a direction. One whose script is shared or has no known direction counts as
// left-to-right.
Direction DirectionOf(char32_t character) {
  const UnicodeCategory category = CategoryOf(character);
  if (category == UnicodeCategory::Digit) return Direction::Number;
  if (category != UnicodeCategory::Letter) return Direction::Neutral;
  const auto script = static_cast<hb_script_t>(ScriptOf(character));
  return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL ? Direction::Right : Direction::Left;
}

// A number after left-to-right letters is more of the same, and a sign between digits is part of their number.
std::vector<Direction> ResolveNumbers(std::u32string_view line, Direction base) {
  // `letters` is the last strong direction seen, at first the line's base. After Latin letters a
  // digit becomes Left; after Hebrew ones it stays Number.
  std::vector<Direction> directions(line.size());
  Direction letters = base;
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A mark follows the character it sits on. ContinuesCluster is false at index 0, so i - 1 is
    // valid here.
    Direction own = ContinuesCluster(line, i) ? directions[i - 1] : DirectionOf(line[i]);
    // After Hebrew letters, "12.5" is one number, while the full stop in "12." stays neutral.
    if (std::u32string_view(U".,:/").contains(line[i]) && i > 0 && i + 1 < line.size() &&
        directions[i - 1] == Direction::Number && DirectionOf(line[i + 1]) == Direction::Number)
      own = Direction::Number;
    if (own == Direction::Left || own == Direction::Right) letters = own;
    directions[i] = own == Direction::Number && letters == Direction::Left ? Direction::Left : own;
  }
  return directions;
}

void ResolveLine(std::u32string_view line, std::span<std::uint8_t> levels) {
  // A line without letters runs from left to right.
  const auto letter = std::ranges::find(line, UnicodeCategory::Letter, CategoryOf);
  const Direction base = letter == line.end() ? Direction::Left : DirectionOf(*letter);
  std::vector<Direction> directions = ResolveNumbers(line, base);
  // Beyond the line's end the base counts, and a number counts as right-to-left beside neutral
  // characters.
  const auto side = [&](std::size_t i) {
    if (i >= line.size()) return base;
    return directions[i] == Direction::Left ? Direction::Left : Direction::Right;
  };

  for (std::size_t i = 0; i < line.size(); ++i) {
    if (directions[i] == Direction::Neutral) {
      // A neutral run takes the direction its two neighbours agree on, or else the base. The whole
      // run is filled at once, so its later characters are no longer neutral when the loop reaches
      // them.
      std::size_t end = i;
      while (end < line.size() && directions[end] == Direction::Neutral) ++end;
      const Direction before = i == 0 ? base : side(i - 1);
      std::ranges::fill(std::span(directions).subspan(i, end - i), before == side(end) ? before : base);
    }
    // In a left-to-right line, Latin letters get 0, Hebrew ones 1 and a number after them 2. In a
    // right-to-left line Latin letters get 2, as level 0 would put them outside the line's own
    // direction.
    if (directions[i] == Direction::Right)
      levels[i] = 1;
    else
      levels[i] = directions[i] == Direction::Number || base == Direction::Right ? 2 : 0;
  }
}

}  // namespace

UnicodeCategory CategoryOf(char32_t character) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER: return UnicodeCategory::Letter;
    // Only decimal digits count; a superscript two, for one, ends up as Other.
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER: return UnicodeCategory::Digit;
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK: return UnicodeCategory::NonSpacingMark;
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return UnicodeCategory::OtherMark;
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return UnicodeCategory::Space;
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL: return UnicodeCategory::Control;
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return UnicodeCategory::Format;
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE: return UnicodeCategory::Surrogate;
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_SYMBOL: return UnicodeCategory::ModifierSymbol;
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL: return UnicodeCategory::OtherSymbol;
    default: return UnicodeCategory::Other;
  }
}

// In an emoji joined from two, the joiner continues the first and the second continues the joiner,
// so all three are one cluster. A newline never takes a mark.
bool ContinuesCluster(std::u32string_view text, std::size_t index) {
  constexpr char32_t FirstMark = 0x300;
  if (index == 0 || index >= text.size() || text[index] < FirstMark || text[index - 1] == U'\n') return false;
  const char32_t character = text[index];
  const UnicodeCategory category = CategoryOf(character);
  return category == UnicodeCategory::NonSpacingMark || category == UnicodeCategory::OtherMark || character == Joiner ||
         IsSkinTone(character) || IsEmojiTag(character) ||
         (text[index - 1] == Joiner && category == UnicodeCategory::OtherSymbol);
}

// The first rule that fits decides. The no-break spaces are in the Space category and must be
// excepted by name. A hyphen allows a break before a letter, as in "well-known", but not before a
// digit, as in "2020-21".
bool MayBreakBetween(char32_t before, char32_t after) {
  if (CategoryOf(before) == UnicodeCategory::Space) return before != NoBreakSpace && before != NarrowNoBreakSpace;
  if (before == U'-' || before == U'–' || before == U'—') return CategoryOf(after) == UnicodeCategory::Letter;
  return before == ZeroWidthSpace || IsIdeograph(after);
}

std::uint32_t ScriptOf(char32_t character) {
  const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
  return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN ? 0 : script;
}

std::vector<std::uint8_t> DirectionLevels(std::u32string_view text) {
  std::vector<std::uint8_t> levels(text.size());
  if (std::ranges::all_of(text, [](char32_t character) { return character < FirstRightToLeft; })) return levels;
  for (std::size_t begin = 0; begin < text.size();) {
    // Without a further newline, find gives npos and the line ends with the text. The newline
    // itself keeps level 0.
    const std::size_t end = std::min(text.find(U'\n', begin), text.size());
    ResolveLine(text.substr(begin, end - begin), std::span(levels).subspan(begin, end - begin));
    begin = end + 1;
  }
  return levels;
}

}  // namespace corvane::engine
