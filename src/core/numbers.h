#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {

/// Truncates towards zero. Unlike a cast it is defined for every value: it saturates, and not-a-number gives 0.
inline int TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace corvane
