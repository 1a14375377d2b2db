// What the text system and input validators need to know about characters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace corvane::engine {

// Unicode's general categories, as far as anything here tells them apart.
enum class UnicodeCategory {
  Letter,
  Digit,
  NonSpacingMark,
  OtherMark,
  Space,
  Control,
  Format,
  Surrogate,
  ModifierSymbol,
  OtherSymbol,
  Other
};

UnicodeCategory CategoryOf(char32_t character);

// Whether text[index] belongs to the character before it: an accent, a skin tone, or a part of a joined emoji.
bool ContinuesCluster(std::u32string_view text, std::size_t index);

// Whether a line may end between these two.
bool MayBreakBetween(char32_t before, char32_t after);

// The character's script as a four-letter tag, or zero for one that many scripts share.
std::uint32_t ScriptOf(char32_t character);

// The embedding level of each character; odd levels run from right to left. A line takes its direction from its first
// letter. Explicit direction controls are ignored, so that no name can turn the text around it.
std::vector<std::uint8_t> DirectionLevels(std::u32string_view text);

}  // namespace corvane::engine
