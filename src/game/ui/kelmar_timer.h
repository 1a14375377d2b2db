#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "core/clock.h"
#include "core/event.h"
#include "core/fields_fwd.h"
#include "core/object.h"

namespace corvane::ui {

/// Counts down to a moment, or up from one, and tells the time as a localized text once a second.
///
/// Its user owns it: `Owned<KelmarTimer> _timer = MakeOwned<KelmarTimer>();`. It stops when it is dropped. Each
/// `SetTimer` checks at once, so add the listeners first. `LabelTimer` is the same as a component of a label.
class KelmarTimer final : public Object {
 public:
  enum class TimeFormats { Weeks, Days, Hours, Minutes };

  /// The term's text takes {0} hours, {1} minutes, {2} seconds and, for `Days`, {3} days.
  struct TimerLocaOverride {
    static void Describe(Fields<TimerLocaOverride>& f);

    TimeFormats FormatType = TimeFormats::Weeks;
    std::string Term;
  };

  KelmarTimer();

  void SetTimer(double seconds);
  /// Counts the whole seconds only.
  void SetTimerInMilliseconds(std::int64_t milliseconds);
  void SetTimer(Instant received, double seconds);
  void SetTimer(Instant received, Instant unlockTime);
  /// From now on this timer counts up, and never completes.
  void SetTimerCountUp(Instant time);

  /// Stops the timer at its next check. Setting the timer clears it.
  void SetTerminate(bool terminate) { _terminate = terminate; }
  bool Terminate() const { return _terminate; }
  void CheckTimer();

  /// A blank term is ignored.
  void OverrideFormat(TimeFormats format, std::string term);
  /// Terms without a translation are ignored.
  void OverrideFormat(std::span<const TimerLocaOverride> formats);
  const std::string& Term(TimeFormats format) const;
  /// A span as this timer would show it.
  std::string FormatSpan(std::chrono::milliseconds span) const;

  /// Negative once the moment has passed.
  std::chrono::milliseconds RemainingTime() const;
  std::int64_t RemainingSeconds() const;

  /// The text, the whole seconds, and whether it is over (then the text is empty).
  Event<const std::string&, int, bool> OnTimerUpdated;
  /// Once, a second after a countdown has run out.
  Event<> OnTimerComplete;

 private:
  void Begin();
  void CountDown();
  void CountUp();
  void Report(std::chrono::milliseconds span);

  Instant _receivedTime;
  Instant _unlockTime;
  bool _countUpFromTime = false;
  bool _terminate = false;
  std::array<std::string, 4> _formatsTerms = {"timer_week", "timer_day", "timer_hours", "timer_minutes"};
};

}  // namespace corvane::ui
