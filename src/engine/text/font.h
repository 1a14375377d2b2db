#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/enum_names.h"

namespace corvane::engine {

// Play is for titles, numbers and buttons, Inter for running text, Mono for logs.
enum class Font : std::uint8_t { Play, Inter, Mono, Icons };

// A font that lacks a weight uses its nearest.
enum class FontWeight : std::uint16_t { Regular = 400, Medium = 500, SemiBold = 600, Bold = 700 };
std::span<const EnumEntry> EnumNamesOf(FontWeight);

// One font file.
enum class FaceId : std::uint8_t {
  PlayRegular,
  PlayBold,
  InterRegular,
  InterMedium,
  InterSemiBold,
  InterBold,
  Mono,
  Icons,
  FallbackRegular,
  FallbackBold,
  Emoji,
  Count
};

FaceId FaceOf(Font font, FontWeight weight);

// The face that draws a character: the font's own, or else the first of its fallbacks that has it.
std::optional<FaceId> FindFace(Font font, FontWeight weight, char32_t character);

bool HasCharacter(Font font, char32_t character, bool searchFallbacks = false);

// The icon font's character of that name, such as "cart" or "chevron-left".
std::optional<char32_t> FindIcon(std::string_view name);

}  // namespace corvane::engine
