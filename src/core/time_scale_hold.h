#pragma once

namespace corvane {

class Scheduler;

/// A change of the game's time scale that one owner holds, such as a replay's speed or a step that stops time.
///
/// The scale in force is the one set without a hold (`Time::SetScale`) times the scale of every hold, so owners with
/// reasons of their own neither overwrite nor undo each other's change. Releasing the hold, or its owner going, undoes
/// its change alone.
class TimeScaleHold {
 public:
  TimeScaleHold() = default;
  TimeScaleHold(const TimeScaleHold&) = delete;
  TimeScaleHold& operator=(const TimeScaleHold&) = delete;
  ~TimeScaleHold() { Release(); }

  /// Holds `scale` on the current scheduler, taking the hold if it was not held.
  void Set(float scale);
  /// Nothing when it is not held.
  void Release();
  bool IsHeld() const { return _scheduler != nullptr; }
  /// 1 when it is not held.
  float Scale() const { return _scale; }

 private:
  friend class Scheduler;

  Scheduler* _scheduler = nullptr;
  float _scale = 1;
};

}  // namespace corvane
