/*
 * Looks characters up in a sorted table of ranges by binary search.
 */
#include "game/data/model/emoji_like.h"

#include <algorithm>
#include <array>

#include "core/text.h"

namespace corvane::data {
namespace {

struct CharacterRange {
  char32_t First;
  char32_t Last;
};

// Sorted, without overlap.
constexpr CharacterRange EmojiLikeRanges[] = {
#include "game/data/model/emoji_like_table.inc"
};

}  // namespace

bool IsEmojiLike(char32_t character) {
  // Finds the first range that starts after the character, so only the one before it can hold it.
  // With ranges 10-20 and 30-40, 25 is checked against 20 and fails.
  const auto range = std::ranges::upper_bound(EmojiLikeRanges, character, {}, &CharacterRange::First);
  return range != std::begin(EmojiLikeRanges) && character <= std::prev(range)->Last;
}

bool HoldsEmojiLike(std::string_view text) {
  return std::ranges::any_of(ToUtf32(text), &IsEmojiLike);
}

}  // namespace corvane::data
