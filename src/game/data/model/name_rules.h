#pragma once

// What makes two names read alike. A name is a character's or a team's: others see it, and must be able to tell one
// player from another by it. Beside emoji_like.h, which says what no typed text may hold.

#include <string>
#include <string_view>

namespace corvane::data {

/// Whether the character shows nothing, or changes the direction or joining of the text around it: zero-width and
/// invisible characters, direction marks, embeddings, overrides and isolates, fillers, and spaces other than the
/// plain one.
[[nodiscard]] bool IsHiddenOrDirectional(char32_t character);
[[nodiscard]] bool HasHiddenOrDirectional(std::string_view text);

/// The name reduced to how it reads: in lower case, without combining marks or the accents of Latin letters, with
/// the Cyrillic and Greek letters that look Latin as those letters, and with 0 as o and i, l, 1 and | as one letter.
[[nodiscard]] std::string FoldForComparison(std::string_view name);

/// Whether two names read alike.
[[nodiscard]] bool ReadAlike(std::string_view first, std::string_view second);

}  // namespace corvane::data
