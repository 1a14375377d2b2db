/*
 * Replaces emoji codes in label text with sprite tags. PreprocessText walks through the text, asks
 * EndOfCode at each colon whether a code starts there, and looks the name up in EmojiNames.
 * AttachEmojiProcessor sets this function on its label when it awakes.
 */
#include "game/data/localization/emoji_processor.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/unicode.h"

namespace corvane::data {
namespace {

constexpr auto EmojiNames = std::to_array<std::string_view>(
    {"star", "tovan", "dailyChallenge", "calendarChallenge", "calendarChallenge_1", "calendarChallenge_2",
     "calendarChallenge_3", "battle", "energy_battle", "energy_arena", "energy_challenge", "energy_dismantling"});

bool IsWordCharacter(char32_t character) {
  const auto category = engine::CategoryOf(character);
  return character == '_' || category == engine::UnicodeCategory::Letter || category == engine::UnicodeCategory::Digit;
}

/// Where the code that starts with the colon at `start` ends: after a word character, one further character at the
/// least, and the next colon, with no white space between. Zero if no code starts there.
std::size_t EndOfCode(std::string_view text, std::size_t start) {
  std::size_t offset = start + 1;
  if (offset == text.size() || !IsWordCharacter(NextCodePoint(text, offset))) return 0;
  // In the first round mayEnd is false, so the second character is taken even if it is a colon.
  // Thus ":ab:" ends at offset 4, while ":a:" is no code.
  for (bool mayEnd = false; offset < text.size(); mayEnd = true) {
    const char32_t character = NextCodePoint(text, offset);
    if (IsWhiteSpace(character)) return 0;
    if (mayEnd && character == ':') return offset;
  }
  return 0;
}

}  // namespace

std::string KelmarEmojiProcessor::PreprocessText(const std::string& text) {
  std::string result;
  for (std::size_t offset = 0; offset < text.size();) {
    const std::size_t end = text[offset] == ':' ? EndOfCode(text, offset) : 0;
    if (end == 0) {
      // Copying single bytes keeps UTF-8 whole, since no byte of a multi-byte character equals a
      // colon.
      result += text[offset++];
      continue;
    }
    const std::string_view code = std::string_view(text).substr(offset, end - offset);
    const auto name = std::ranges::find(EmojiNames, code.substr(1, code.size() - 2));
    result += name == EmojiNames.end() ? std::string(code) : fmt::format(R"(<sprite name="{}">)", *name);
    // An unknown code is passed over whole, so its closing colon cannot open another: ":foo:star:"
    // stays unchanged.
    offset = end;
  }
  return result;
}

void AttachEmojiProcessor::Awake() {
  GetComponent<engine::Label>()->SetPreprocessor(&KelmarEmojiProcessor::PreprocessText);
}

CORVANE_COMPONENT(AttachEmojiProcessor);

}  // namespace corvane::data
