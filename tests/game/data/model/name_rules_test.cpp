#include "game/data/model/name_rules.h"

#include <gtest/gtest.h>

namespace corvane::data {
namespace {

TEST(NameRules, HiddenAndDirectionCharactersAreFound) {
  const std::pair<const char*, bool> cases[] = {
      {"Ada", false},
      {"Ädälgünde Öhm", false},
      {"Ad\u200Ba", true},          // zero-width space
      {"Ada\u202E", true},          // right-to-left override
      {"\u2066Ada\u2069", true},    // isolates
      {"Ad\u00ADa", true},          // soft hyphen
      {"A\u3164da", true},          // Hangul filler
      {"Ada\U000E0041", true},      // tag letter
      {"Ada\u00A0Lovelace", true},  // a space that reads as the plain one
  };
  for (const auto& [name, hidden] : cases) EXPECT_EQ(HasHiddenOrDirectional(name), hidden) << name;
}

TEST(NameRules, LookAlikesReadAlike) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"Ada", "ada", true},
      {"Ada", "\u0410d\u0430", true},              // Cyrillic А and а
      {"Paco", "\u0420\u0430\u0441\u043E", true},  // all four Cyrillic
      {"Bob", "B0b", true},
      {"Bill", "B1ll", true},
      {"Ivan", "lvan", true},
      {"Ad\u200Ba", "Ada", true},
      {"Jos\u00E9", "Jose\u0301", true},                  // precomposed and combining accent
      {"Kappa", "\u039A\u03B1\u03C1\u03C1\u03B1", true},  // Greek letters
      {"Ada", "Adb", false},
      {"Ada", "Ad", false},
      {"Bea", "Be\u0430h", false},
  };
  for (const auto& [first, second, alike] : cases) EXPECT_EQ(ReadAlike(first, second), alike) << first << " " << second;
}

}  // namespace
}  // namespace corvane::data
