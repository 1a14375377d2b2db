/*
 * Checks UTF-8 text: counting, cutting, validity, case, trimming and number parsing.
 */
#include "core/text.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Text, CountsAndCutsInUtf16Units) {
  // These take 1, 1, 1 and 2 UTF-16 units. A cut at 4 would split the last pair, so the whole
  // character goes.
  const std::string text = "aü€😀";
  EXPECT_EQ(ToUtf8(ToUtf32(text)), text);
  EXPECT_EQ(CodePointCount(text), 4u);
  EXPECT_EQ(Utf16Length(text), 5u);
  EXPECT_EQ(TruncateUtf16(text, 4), "aü€");
  EXPECT_EQ(TruncateUtf16(text, 5), text);
}

TEST(Text, RecognisesInvalidSequences) {
  for (const char* bad : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3z"}) {
    EXPECT_FALSE(IsValidUtf8(bad));
    EXPECT_EQ(ToUtf32(bad).front(), ReplacementCharacter);
  }
  // The replacement character itself is valid text.
  EXPECT_TRUE(IsValidUtf8("\uFFFD"));
}

TEST(Text, TrimsAndFoldsBeyondAscii) {
  EXPECT_EQ(Trim("\u00A0 a b\u3000\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
  EXPECT_EQ(ToUpper("ärger łódź ÿ дом ÷"), "ÄRGER ŁÓDŹ Ÿ ДОМ ÷");
  EXPECT_TRUE(EqualsIgnoreCase("Größe", "gRÖßE"));
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  // 2147483648 is one more than an int can hold.
  for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseFloat("inf"));
}

}  // namespace
}  // namespace corvane
