#pragma once

// What an `Async` or a `Routine` waits for in the frame loop. A task resumes in the update segment, a routine in the
// segment it was started in.

#include <cstdint>
#include <exception>
#include <limits>
#include <optional>
#include <utility>

#include "core/task.h"

namespace corvane {

/// A wait that the scheduler asks, once a pass of its segment, whether it is over.
class PolledWait {
 public:
  bool Ready() const { return false; }
  void Suspend(Resumer resumer);
  void Result() const {}

  virtual bool IsOver() = 0;
  /// When the wait may end by itself, in seconds of `Time::UnscaledElapsed`: at once (the default) for one that needs
  /// the next frame, infinity for one that only something else can end, such as an input or an answer.
  virtual double DueSeconds() const { return 0; }

 protected:
  explicit PolledWait(std::optional<Segment> segment = {}) : _segment(segment) {}
  ~PolledWait() = default;

 private:
  std::optional<Segment> _segment;
};

/// Resumes `count` frames later, at least one.
class DelayFrames final : public PolledWait {
 public:
  explicit DelayFrames(int count, std::optional<Segment> segment = {});
  bool IsOver() override;

 private:
  std::int64_t _frame;
};

inline DelayFrames NextFrame(std::optional<Segment> segment = {}) {
  return DelayFrames(1, segment);
}

/// Resumes at the next pass of a segment, which may be in this frame.
class NextPass final : public PolledWait {
 public:
  explicit NextPass(Segment segment) : PolledWait(segment) {}
  bool IsOver() override { return true; }
};

inline NextPass EndOfFrame() {
  return NextPass(Segment::EndOfFrame);
}
inline NextPass NextFixedUpdate() {
  return NextPass(Segment::FixedUpdate);
}

enum class TimeMode : std::uint8_t { Scaled, Unscaled };

/// Resumes after some seconds of game time, in the next frame at the earliest.
class Delay final : public PolledWait {
 public:
  explicit Delay(double seconds, TimeMode mode = TimeMode::Scaled);
  bool IsOver() override;
  double DueSeconds() const override;

 private:
  TimeMode _mode;
  double _end;
  std::int64_t _startFrame;
};

/// Like `Delay`, but it runs on while the game is paused or sped up.
inline Delay DelayUnscaled(double seconds) {
  return Delay(seconds, TimeMode::Unscaled);
}

/// Resumes when the condition holds, without waiting if it does already. The condition may capture anything of the
/// awaiting coroutine by reference, and is not asked again once that is cancelled.
template <class Condition>
class WaitUntil final : public PolledWait {
 public:
  explicit WaitUntil(Condition condition) : _condition(std::move(condition)) {}

  bool Ready() { return IsOver(); }
  /// Its condition changes with what the frame loop wakes for.
  double DueSeconds() const override { return std::numeric_limits<double>::infinity(); }
  bool IsOver() override {
    try {
      return static_cast<bool>(_condition());
    } catch (...) {
      _error = std::current_exception();
      return true;
    }
  }
  void Result() const {
    if (_error) std::rethrow_exception(_error);
  }

 private:
  Condition _condition;
  std::exception_ptr _error;
};

template <class Condition>
auto WaitWhile(Condition condition) {
  return WaitUntil([condition = std::move(condition)]() mutable { return !condition(); });
}

}  // namespace corvane
