#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace corvane::fuzz {

/// Ends the run when a property breaks, naming it, so that a finding says what it found.
inline void Check(bool condition, std::string_view property) {
  if (condition) return;
  std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(property.size()), property.data());
  std::abort();
}

}  // namespace corvane::fuzz
