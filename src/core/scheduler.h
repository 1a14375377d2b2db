#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/callback.h"
#include "core/clock.h"
#include "core/routine.h"
#include "core/task.h"

namespace corvane {

class PolledWait;
class TimeScaleHold;
class Workers;

/// Keeps the frame's time, resumes waiting coroutines, and releases destroyed objects when the frame ends.
///
/// There is one at a time, owned by the engine or by a test, on the main thread. Its owner drives each frame as
/// `RunFrame` does, with its own work in between. When it goes, it cancels whatever still waits.
class Scheduler {
 public:
  struct FrameTime {
    std::int64_t Frame = 0;
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    double Elapsed = 0;
    double UnscaledElapsed = 0;
  };

  explicit Scheduler(const Clock& clock);
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  static Scheduler& Current();
  static bool Exists();

  /// Reads the clock and takes in what the workers have finished. On a simulated clock it first waits for them.
  void BeginFrame();
  /// Takes one fixed step off the time that has passed; false when none is left.
  bool TakeFixedStep();
  /// Resumes the coroutines of a segment whose wait is over. The slow segment passes seven times a second.
  void Run(Segment segment);
  /// Unwinds cancelled coroutines, then frees destroyed objects.
  void EndFrame();
  /// A whole frame with nothing else in it.
  void RunFrame();

  /// When the next frame is needed for a waiting coroutine, in seconds of `Time::UnscaledElapsed`; infinity when none
  /// waits for time or for a frame.
  double NextDueSeconds() const;
  /// After a rest in which nothing moved: the next frame takes in all the time since the last, however long, so that
  /// timers and counters keep to the clock. Fixed steps still cover no more than the longest usual frame.
  void TakeRestedTime() { _rested = true; }

  /// Routines that belong to no component. They outlive scenes, until stopped.
  RoutineHandle StartRoutine(Routine routine, Segment segment = Segment::Update);
  void StopAllRoutines();
  /// Calls `action` in the late-update segment of the next frame; actions keep their order.
  void RunNextFrame(Callback<void()> action);

  /// Cancels and unwinds every coroutine, and frees what was destroyed.
  void CancelEverything();

  void Poll(PolledWait& wait, Resumer resumer, Segment segment);

  const Clock& GetClock() const { return _clock; }
  const FrameTime& GetTime() const { return _time; }
  /// The unscaled time that has passed by now, which the frame's own lags behind.
  double UnscaledNow() const { return _clock.Seconds() - _startSeconds; }
  /// The scale that no `TimeScaleHold` owns: a developer's speed keys, and the reset of a restart. The frame's scale is
  /// this one times that of every hold.
  void SetTimeScale(float scale);
  Workers& GetWorkers() { return *_workers; }

 private:
  friend class TimeScaleHold;

  void ApplyTimeScale();

  /// The wait lies in the coroutine's frame, so it may be read only while the resumer is pending.
  struct Polled {
    PolledWait* Wait;
    Resumer Coroutine;
  };
  static constexpr std::size_t SegmentCount = static_cast<std::size_t>(Segment::EndOfFrame) + 1;

  const Clock& _clock;
  FrameTime _time;
  double _startSeconds;
  double _fixedTime = 0;
  double _nextSlowUpdate = 0;
  bool _rested = false;
  float _unheldScale = 1;
  std::vector<TimeScaleHold*> _scaleHolds;
  std::array<std::vector<Polled>, SegmentCount> _polled;
  RoutineGroup _routines;
  std::unique_ptr<Workers> _workers;
};

}  // namespace corvane
