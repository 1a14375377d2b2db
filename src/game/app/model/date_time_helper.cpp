/*
 * Adds the days and then the optional local offset to a backend timestamp, and checks the calendar
 * range before and after.
 */
#include "game/app/model/date_time_helper.h"

#include <stdexcept>

#include "core/time.h"

namespace corvane::app {
namespace {

using std::chrono::milliseconds;

constexpr Instant First = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
constexpr Instant Last = std::chrono::sys_days(std::chrono::year(10000) / 1 / 1) - milliseconds(1);

}  // namespace

Instant DateTimeHelper::ToDateTime(std::int64_t unix, bool useLocal) {
  return ToDateTime(unix, 0, useLocal);
}

Instant DateTimeHelper::ToDateTime(std::int64_t unix, std::int32_t daysToAdd, bool useLocal) {
  // Far beyond the calendar either way; checked first, so that adding the days cannot overflow.
  constexpr std::int64_t Beyond = 1'000'000'000'000'000'000;
  if (unix < -Beyond || unix > Beyond) throw std::out_of_range("The moment lies outside the years 1 to 9999");
  Instant result = FromUnixMilliseconds(unix) + std::chrono::days(daysToAdd);
  // The offset is asked for after the days are added, so it is the one in force on the resulting
  // day, daylight saving included.
  if (useLocal) result += Time::GetClock().UtcOffset(result);
  // Checked last because the days or the offset can carry a valid timestamp over either edge.
  if (result < First || result > Last) throw std::out_of_range("The moment lies outside the years 1 to 9999");
  return result;
}

}  // namespace corvane::app
