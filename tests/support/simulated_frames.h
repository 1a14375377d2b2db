#pragma once

#include <cmath>
#include <stdexcept>

#include "core/async.h"
#include "core/clock.h"

namespace corvane::test {

/// Steps a frame loop on a simulated clock, a thirtieth of a second a frame. `Loop` derives from it and runs one
/// frame in `RunFrame()`; the clock is made before anything of `Loop`'s, so its members may take it.
template <class Loop>
class SimulatedFrames {
 public:
  static constexpr double FrameSeconds = 1.0 / 30;

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Clock.Advance(FrameSeconds);
      static_cast<Loop&>(*this).RunFrame();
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
};

}  // namespace corvane::test
