/*
 * Tests length and the three character classes independently of order.
 */
#include "game/backend/model/password_rules.h"

#include <algorithm>

#include "core/text.h"

namespace corvane::backend {

bool FollowsPasswordRules(std::string_view password) {
  constexpr std::size_t MinLength = 8;
  const auto hasOneOf = [&](char first, char last) {
    return std::ranges::any_of(password, [=](char letter) { return letter >= first && letter <= last; });
  };
  // Length counts UTF-16 units, not bytes: "Abcde1é" takes eight bytes in UTF-8 but has seven
  // units, so it fails.
  return Utf16Length(password) >= MinLength && hasOneOf('0', '9') && hasOneOf('A', 'Z') && hasOneOf('a', 'z');
}

}  // namespace corvane::backend
