#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace corvane {

/// A moment in UTC.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

constexpr Instant FromUnixMilliseconds(std::int64_t milliseconds) {
  return Instant(std::chrono::milliseconds(milliseconds));
}
constexpr std::int64_t ToUnixMilliseconds(Instant instant) {
  return instant.time_since_epoch().count();
}

/// The only source of time, shared by the game and the embedded backend. Any thread may read it.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The wall clock, which the user or the network may set.
  virtual Instant Now() const = 0;
  /// Seconds since the clock was made; never goes back.
  virtual double Seconds() const = 0;
  /// What the device's time zone adds to UTC at that moment.
  virtual std::chrono::seconds UtcOffset(Instant at) const = 0;
  virtual bool IsSimulated() const = 0;
};

class SystemClock final : public Clock {
 public:
  Instant Now() const override;
  double Seconds() const override;
  std::chrono::seconds UtcOffset(Instant at) const override;
  bool IsSimulated() const override { return false; }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to, so that a test can play an hour in a second and repeat it exactly.
class SimulatedClock final : public Clock {
 public:
  /// Noon on a Monday.
  static constexpr Instant DefaultStart =
      std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + std::chrono::hours(12);

  explicit SimulatedClock(Instant start = DefaultStart, std::chrono::seconds utcOffset = {})
      : _start(start), _utcOffset(utcOffset) {}

  void Advance(std::chrono::duration<double> time) { _seconds += time.count(); }
  void Advance(double seconds) { _seconds += seconds; }

  Instant Now() const override;
  double Seconds() const override { return _seconds; }
  std::chrono::seconds UtcOffset(Instant) const override { return _utcOffset; }
  bool IsSimulated() const override { return true; }

 private:
  Instant _start;
  std::chrono::seconds _utcOffset;
  std::atomic<double> _seconds = 0;
};

}  // namespace corvane
