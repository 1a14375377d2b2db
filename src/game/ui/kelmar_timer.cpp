/*
 * Runs every timer on one shared beat and turns the time left, or gone by, into localized text.
 * Each form of SetTimer stores its moments and ends in Begin, which lists the timer with the
 * shared counter, starts the beat if none is running, and checks at once. After that, each beat
 * calls CheckTimer, which leads to CountDown or CountUp, and these hand a span to Report. The beat
 * ends when no timer is listed, and the next Begin starts another.
 */
#include "game/ui/kelmar_timer.h"

#include <algorithm>
#include <limits>

#include "core/async.h"
#include "core/fields.h"
#include "core/format.h"
#include "core/log.h"
#include "core/statics.h"
#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/text/localization.h"

namespace corvane::ui {
namespace {

using std::chrono::milliseconds;

/// Lets the backend's clock pass the moment too, before anyone acts on it.
constexpr std::chrono::seconds Grace(1);
constexpr double TickSeconds = 1;

/// All running timers are checked in one beat, so that the clocks on a screen change together.
struct Counter {
  Event<> Timers;
  Async<> Ticking;
};
Static<Counter> counter;

// A wait for 11.00 that ends at 11.02 is followed by one of 0.98, not of a full second.
Async<> Tick() {
  // Each wait ends on a frame, a little late. Counting from the start keeps that from adding up to a skipped second.
  for (double next = Time::Elapsed() + TickSeconds; counter->Timers.HasListeners(); next += TickSeconds) {
    co_await Delay(next - Time::Elapsed());
    Log::Guard([] { counter->Timers(); });
  }
}

// Cuts towards zero: 1999 ms gives 1, and -900 ms gives 0.
std::int64_t WholeSeconds(milliseconds span) {
  return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

}  // namespace

void KelmarTimer::TimerLocaOverride::Describe(Fields<TimerLocaOverride>& f) {
  f("formatType", &TimerLocaOverride::FormatType).Required();
  f("term", &TimerLocaOverride::Term).Required();
}

// `_receivedTime` is declared before `_unlockTime`, so it is already set when the second one
// copies it.
KelmarTimer::KelmarTimer() : _receivedTime(Time::Now()), _unlockTime(_receivedTime) {}

void KelmarTimer::SetTimer(double seconds) {
  SetTimer(Time::Now(), seconds);
}

void KelmarTimer::SetTimerInMilliseconds(std::int64_t milliseconds) {
  SetTimer(static_cast<double>(WholeSeconds(std::chrono::milliseconds(milliseconds))));
}

void KelmarTimer::SetTimer(Instant received, double seconds) {
  SetTimer(received, received + std::chrono::round<milliseconds>(std::chrono::duration<double>(seconds)));
}

void KelmarTimer::SetTimer(Instant received, Instant unlockTime) {
  _receivedTime = received;
  _unlockTime = unlockTime;
  Begin();
}

void KelmarTimer::SetTimerCountUp(Instant time) {
  _receivedTime = time;
  _countUpFromTime = true;
  Begin();
}

void KelmarTimer::Begin() {
  _terminate = false;
  const Callback<void()> check(this, &KelmarTimer::CheckTimer);
  // A timer that is set again while running is still listed, and a second entry would check it
  // twice a beat.
  if (!counter->Timers.Contains(check)) counter->Timers += check;
  if (counter->Ticking.IsDone()) counter->Ticking = Tick();
  // Must follow the listing: if the moment is long past, this check takes the timer off the list
  // again.
  CheckTimer();
}

void KelmarTimer::CheckTimer() {
  // A terminated countdown falls silent here, but a count-up still goes on to CountUp, which sends
  // one last empty text.
  if (_terminate) counter->Timers.RemoveAll(*this);
  if (_countUpFromTime) {
    CountUp();
  } else if (!_terminate) {
    CountDown();
  }
}

void KelmarTimer::CountDown() {
  const milliseconds remaining = RemainingTime();
  if (remaining >= milliseconds::zero()) return Report(remaining);
  if (remaining >= -Grace) return;

  // Leaves the list before the listeners run, so that a timer set anew by one of them is listed
  // again and stays so.
  counter->Timers.RemoveAll(*this);
  const Instant ended = _unlockTime;
  OnTimerComplete();
  // A listener may have set the timer anew, and its first text must stay.
  if (_unlockTime == ended) OnTimerUpdated("", 0, true);
}

void KelmarTimer::CountUp() {
  if (_terminate) return OnTimerUpdated("", 0, true);
  Report(std::max(Time::Now() - _receivedTime, milliseconds::zero()));
}

void KelmarTimer::Report(milliseconds span) {
  if (!OnTimerUpdated.HasListeners()) return;
  // The event carries an int, so a longer span is held at the largest int instead of overflowing.
  const auto seconds = std::min<std::int64_t>(WholeSeconds(span), std::numeric_limits<int>::max());
  OnTimerUpdated(FormatSpan(span), static_cast<int>(seconds), false);
}

std::string KelmarTimer::FormatSpan(milliseconds span) const {
  // 90061 s splits into 1 day and 1:01:01, which takes the Days term; 3599 s takes Minutes, with
  // 59 and 59.
  const auto days = std::chrono::duration_cast<std::chrono::days>(span);
  const std::chrono::hh_mm_ss time(span - days);
  const TimeFormats format = days.count() > 0           ? TimeFormats::Days
                             : time.hours().count() > 0 ? TimeFormats::Hours
                                                        : TimeFormats::Minutes;
  return Format(engine::Localize(Term(format)), time.hours().count(), time.minutes().count(), time.seconds().count(),
                days.count());
}

void KelmarTimer::OverrideFormat(TimeFormats format, std::string term) {
  // The enum's value is the index into the array, so both must keep the same order.
  if (!IsBlank(term)) _formatsTerms.at(static_cast<std::size_t>(format)) = std::move(term);
}

void KelmarTimer::OverrideFormat(std::span<const TimerLocaOverride> formats) {
  for (const auto& [format, term] : formats) {
    if (!IsBlank(engine::Localization::Get().Find(term).value_or(""))) OverrideFormat(format, term);
  }
}

const std::string& KelmarTimer::Term(TimeFormats format) const {
  return _formatsTerms.at(static_cast<std::size_t>(format));
}

milliseconds KelmarTimer::RemainingTime() const {
  return _unlockTime - Time::Now();
}

std::int64_t KelmarTimer::RemainingSeconds() const {
  return std::max<std::int64_t>(0, WholeSeconds(RemainingTime()));
}

}  // namespace corvane::ui
