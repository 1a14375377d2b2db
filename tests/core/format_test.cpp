/*
 * Formats numbers, composite texts and dates from patterns and compares them with exact text. The
 * number table runs without a culture; single checks then pass one to show what it changes. The
 * date test also parses ISO text back to the same instant.
 */
#include "core/format.h"

#include <gtest/gtest.h>

#include "core/date_format.h"

namespace corvane {
namespace {

TEST(Format, NumberPatterns) {
  // Halves round away from zero by their decimal digits: 2.675 gives 2.68 although the nearest
  // double lies slightly below it. A result that rounds to zero loses its minus. Two commas before
  // the point divide by a million, so 1250000 becomes 1.25 and then 1.3M.
  const std::tuple<FormatArgument, const char*, const char*> cases[] = {
      {0.1f, "", "0.1"},      {1e-7, "", "0.0000001"},         {100.0f, "", "100"},
      {-7, "00", "-07"},      {2.675, "F2", "2.68"},           {2.5f, "F0", "3"},
      {-0.004, "F2", "0.00"}, {999.995, "#,0.00", "1,000.00"}, {1234567, "N0", "1,234,567"},
      {0.125f, "P0", "13 %"}, {0.005, "0.#%", "0.5%"},         {5, "D3", "005"},
      {255, "X4", "00FF"},    {1.5, "0.##K", "1.5K"},          {2.0, "0.##", "2"},
      {0.5, "#.0", ".5"},     {1250000, "0,,.0M", "1.3M"},     {3, "+0;-0;none", "+3"},
      {-3, "+0;(0)", "(3)"},  {0, "+0;-0;none", "none"},       {0.5, "F0", "1"},
      {0.0004, "F1", "0.0"},
  };
  for (const auto& [number, pattern, expected] : cases) EXPECT_EQ(FormatNumber(number, pattern), expected) << pattern;
  EXPECT_EQ(FormatNumber(1234.5, "N1", Culture::ForLanguage("de-AT")), "1.234,5");
}

TEST(Format, CompositeItems) {
  enum class Side { Left };
  EXPECT_EQ(Format("{1:00}:{0:00} {2} {3}", 5, 12, Side::Left, true), "12:05 Left True");
  // Width counts characters, not bytes: ü takes two bytes in UTF-8 but is padded with two blanks
  // to reach 3.
  EXPECT_EQ(Format("{{{0}}} [{1,3}|{1,-3}]", "x", "ü"), "{x} [  ü|ü  ]");
  // An index without an argument, a name and an unclosed brace stay in the text as they are.
  EXPECT_EQ(Format("{1} {name} {0", 1), "{1} {name} {0");
}

TEST(Format, Dates) {
  const Instant time = FromUnixMilliseconds(1'709'211'845'120);
  EXPECT_EQ(Format("{0:d} {0:h:mm tt 'on' ddd}", time), "02/29/2024 1:04 PM on Thu");
  EXPECT_EQ(FormatDate(time, "r", Culture::ForLanguage("de")), "Thu, 29 Feb 2024 13:04:05 GMT");
  EXPECT_EQ(FormatDate(time, "d", Culture::ForLanguage("de")), "29.02.2024");
  // English dates read as the English of the texts around them does: day, month, year.
  EXPECT_EQ(FormatDate(time, "d", Culture::ForLanguage("en")), "29/02/2024");
  EXPECT_EQ(FormatDate(time, "D", Culture::ForLanguage("en")), "Thursday 29 February 2024");
  EXPECT_EQ(FormatIsoDate(time), "2024-02-29T13:04:05.12Z");
  EXPECT_EQ(FormatIsoDate(Instant()), "1970-01-01T00:00:00Z");

  // 14:34 at an offset of +01:30 is 13:04 UTC.
  EXPECT_EQ(ParseIsoDate("2024-02-29T14:34:05.1200000+01:30"), time);
  EXPECT_EQ(ParseIsoDate("2024-02-29T00:00Z"), ParseDate("20240229", "yyyyMMdd").value());
  for (const char* bad : {"2023-02-29", "2024-02-29T24:00", "2024-2-9", "2024-02-29T10:00x", ""}) {
    EXPECT_FALSE(ParseIsoDate(bad)) << bad;
  }
}

}  // namespace
}  // namespace corvane
