#pragma once

#include <string_view>

namespace corvane::data {

/// Whether a typed text may not hold this character: a combining mark, a surrogate half, or a modifier or other symbol,
/// which is where emoji live. The input fields refuse these as they are typed, and the backend refuses a name, a team's
/// texts or a chat message that holds one, so that a client which skips its fields gains nothing.
bool IsEmojiLike(char32_t character);

/// Whether any character of this UTF-8 text is emoji-like.
bool HoldsEmojiLike(std::string_view text);

}  // namespace corvane::data
