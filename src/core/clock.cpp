/*
 * Reads real time from the system's clocks, and simulated time from a counter that moves only when
 * advanced.
 */
#include "core/clock.h"

#include <ctime>

namespace corvane {

using namespace std::chrono;

Instant SystemClock::Now() const {
  return floor<milliseconds>(system_clock::now());
}

double SystemClock::Seconds() const {
  return duration<double>(steady_clock::now() - _start).count();
}

seconds SystemClock::UtcOffset(Instant at) const {
  const std::time_t time = floor<seconds>(at).time_since_epoch().count();
  std::tm local{};
  // localtime_r fills the caller's own buffer, so threads don't disturb each other; a failed
  // conversion counts as UTC.
  return seconds(localtime_r(&time, &local) ? local.tm_gmtoff : 0);
}

Instant SimulatedClock::Now() const {
  return _start + round<milliseconds>(duration<double>(_seconds.load()));
}

}  // namespace corvane
