#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "core/json.h"

namespace corvane::test {

/// Whether `actual` holds all that `expected` names. Objects may have further members; lists must match in length.
inline bool Covers(const Json& actual, const Json& expected) {
  if (actual.is_array() && expected.is_array())
    return std::ranges::equal(actual.get_array(), expected.get_array(), &Covers);
  if (!actual.is_object() || !expected.is_object()) return actual == expected;
  return std::ranges::all_of(expected.get_object(), [&](const auto& member) {
    const Json* found = actual.get_object().if_contains(member.key());
    return Covers(found != nullptr ? *found : Json(), member.value());
  });
}

/// A member given as null must be absent.
MATCHER_P(HasJson, text, text) {
  *result_listener << WriteJson(arg);
  return Covers(arg, ParseJson(text));
}

}  // namespace corvane::test
