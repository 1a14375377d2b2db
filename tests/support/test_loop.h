#pragma once

#include <cmath>
#include <stdexcept>

#include "core/async.h"
#include "core/clock.h"
#include "core/scheduler.h"
#include "core/statics.h"

namespace corvane::test {

/// A frame loop on a simulated clock, for tests that need no engine.
class TestLoop {
 public:
  static constexpr double FrameSeconds = 1.0 / 30;

  ~TestLoop() { ResetStatics(Lifespan::UntilExit); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Clock.Advance(FrameSeconds);
      Scheduler.RunFrame();
    }
  }

  void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / FrameSeconds))); }

  /// Runs frames until the task ends, and gives its result.
  template <class T>
  T Await(const Async<T>& task, double mostSeconds = 120) {
    for (const double end = Clock.Seconds() + mostSeconds; !task.IsDone(); Frames()) {
      if (Clock.Seconds() > end) throw std::runtime_error("the task did not end");
    }
    return task.Result();
  }

  SimulatedClock Clock;
  corvane::Scheduler Scheduler{Clock};
};

}  // namespace corvane::test
