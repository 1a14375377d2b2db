#include "game/data/model/emoji_like.h"

#include <gtest/gtest.h>

namespace corvane::data {
namespace {

TEST(EmojiLike, RefusesMarksSurrogatesAndSymbolsOnly) {
  // Letters of any script, digits, punctuation and spaces pass; what the font lacks is the input field's own check.
  for (const char32_t kept : std::u32string(U"aZß 7Ж漢!#,\u00A0\u0600\U00010400"))
    EXPECT_FALSE(IsEmojiLike(kept)) << +kept;
  // A loose accent, a surrogate half, modifier symbols (^ and ` among them) and the other symbols emoji are made of.
  for (const char32_t refused : {U'\u0301', char32_t{0xD800}, char32_t{0xDFFF}, U'^', U'`', U'\u00A9', U'\u2605',
                                 U'\u2708', U'\U0001F600', U'\U0001F3FB', U'\U0001FAF6', U'\U000E0100'}) {
    EXPECT_TRUE(IsEmojiLike(refused)) << +refused;
  }
  EXPECT_FALSE(IsEmojiLike(0x10FFFF));
}

TEST(EmojiLike, LooksThroughAWholeText) {
  EXPECT_FALSE(HoldsEmojiLike(""));
  EXPECT_FALSE(HoldsEmojiLike("Ädälgünde Öhm"));
  EXPECT_TRUE(HoldsEmojiLike("Owls \xF0\x9F\xA6\x89"));
  EXPECT_TRUE(HoldsEmojiLike("Ade\xCC\x81le"));
}

}  // namespace
}  // namespace corvane::data
