/*
 * Parses JSON and writes it back, checking the path that errors carry.
 */
#include "core/json.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Json, RefusesBadTextWithItsPath) {
  // The path names the value being read when the text fails: after "[1,2," that is a[2], the
  // element still awaited.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"{} x", ""},
      {R"({"a":{"b":[1,{"c,":tru}]}})", "a.b[1].c,"},
      {R"({"a":[1,2,)", "a[2]"},
      {R"({"a":"cut \)", "a"},
      {"{\"a\":\"\xFF\"}", "a"},
  };
  for (const auto& [text, path] : cases) {
    const auto parsed = TryParseJson(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_EQ(parsed.error().Path(), path) << text;
  }
  // Deep nesting has to end in a JsonError, not exhaust the stack.
  EXPECT_THROW(ParseJson(std::string(100'000, '[')), JsonError);
}

TEST(Json, WritesWhatItRead) {
  // 3.0 must not shrink to 3.
  const std::string text = R"({"z":[1,2.5,3.0,1e+30],"a":"ü\n\"","e":{},"n":null})";
  EXPECT_EQ(WriteJson(ParseJson("\xEF\xBB\xBF" + text + "\n")), text);
  EXPECT_EQ(WriteJson(ParseJson(R"({"a":[1],"b":[]})"), JsonStyle::Indented),
            "{\n  \"a\": [\n    1\n  ],\n  \"b\": []\n}");
}

}  // namespace
}  // namespace corvane
