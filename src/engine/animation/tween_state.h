#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "core/task.h"
#include "engine/animation/curve.h"

namespace corvane::engine {

/// One tween's clock and listeners. Shared by the tween system, while it runs, and by its `Tween` handles.
class TweenState {
 public:
  TweenState(Object& owner, float seconds, Callback<void(float)> step);

  bool IsRunning() const { return _phase == Phase::Running && _owner; }
  bool HasCompleted() const { return _phase == Phase::Completed; }
  /// True for the owner, and for the scene object of an owning component.
  bool BelongsTo(const Object& object) const;

  void Advance(float seconds);
  void Complete();
  void Cancel();

  float Delay = 0;
  Ease Easing = Ease::Linear;
  std::optional<Curve> Shape;
  bool Unscaled = false;
  /// How often the way is covered, in either direction; negative for no end.
  int Passes = 1;
  bool Alternates = false;
  Callback<void(float)> Updated;
  Callback<void()> Completed;
  std::vector<Resumer> Waiters;

 private:
  enum class Phase { Running, Completed, Cancelled };

  void Show(float progress);

  Ref<Object> _owner;
  Callback<void(float)> _step;
  float _seconds;
  double _elapsed = 0;
  Phase _phase = Phase::Running;
};

}  // namespace corvane::engine
