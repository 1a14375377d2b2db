#pragma once

#include <cstdint>

#include "core/clock.h"

namespace corvane::app {

/// Turns the backend's timestamps (milliseconds since 1970-01-01 00:00:00 UTC) into moments.
class DateTimeHelper {
 public:
  DateTimeHelper() = delete;

  /// With `useLocal` the result reads the device's wall clock at that moment instead of UTC. Throws
  /// `std::out_of_range` when it falls outside the years 1 to 9999.
  static Instant ToDateTime(std::int64_t unix, bool useLocal);
  static Instant ToDateTime(std::int64_t unix, std::int32_t daysToAdd, bool useLocal);
};

}  // namespace corvane::app
