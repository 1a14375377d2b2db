/*
 * Fixes the end of a wait when it is made, as a frame number or a time, and lets the scheduler
 * poll `IsOver` against it; `DueSeconds` gives the same end in real time.
 */
#include "core/waits.h"

#include <algorithm>
#include <limits>

#include "core/scheduler.h"
#include "core/time.h"

namespace corvane {
namespace {

// Thirty frames of a thirtieth of a second must make one second, whatever the rounding.
constexpr double Tolerance = 1e-5;

double Elapsed(TimeMode mode) {
  return mode == TimeMode::Scaled ? Time::Elapsed() : Time::UnscaledElapsed();
}

}  // namespace

void PolledWait::Suspend(Resumer resumer) {
  const Segment segment = _segment.value_or(resumer.GetSegment());
  Scheduler::Current().Poll(*this, std::move(resumer), segment);
}

DelayFrames::DelayFrames(int count, std::optional<Segment> segment)
    : PolledWait(segment), _frame(Time::Frame() + std::max(count, 1)) {}

bool DelayFrames::IsOver() {
  return Time::Frame() >= _frame;
}

Delay::Delay(double seconds, TimeMode mode) : _mode(mode), _end(Elapsed(mode) + seconds), _startFrame(Time::Frame()) {}

bool Delay::IsOver() {
  // The frame check keeps a delay of zero seconds from ending in the frame that made it.
  return Time::Frame() > _startFrame && Elapsed(_mode) + Tolerance >= _end;
}

double Delay::DueSeconds() const {
  const double unscaledNow = Time::UnscaledElapsed();
  const double left = _end - Elapsed(_mode) - Tolerance;
  if (left <= 0) return unscaledNow;
  if (_mode == TimeMode::Unscaled) return unscaledNow + left;
  const double scale = Scheduler::Current().GetTime().Scale;
  // At scale 0.5, 2 game seconds left take 4 real ones; at scale 0 the delay cannot end by itself.
  return scale > 0 ? unscaledNow + left / scale : std::numeric_limits<double>::infinity();
}

}  // namespace corvane
