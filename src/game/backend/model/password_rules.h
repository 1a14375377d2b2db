#pragma once

#include <string_view>

namespace corvane::backend {

/// At least eight characters, with a digit and a letter from A to Z in each case.
bool FollowsPasswordRules(std::string_view password);

}  // namespace corvane::backend
