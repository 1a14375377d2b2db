/*
 * Turns elapsed time into progress, eases it and hands the share to the step and then to the
 * update listener. The phase leaves Running once and does not return to it.
 */
#include "engine/animation/tween_state.h"

#include <cmath>

#include "engine/scene/component.h"

namespace corvane::engine {
namespace {

// Keeps rounding in the sum of frame times from costing a tween one more frame.
constexpr double TimeTolerance = 1e-5;

}  // namespace

TweenState::TweenState(Object& owner, float seconds, Callback<void(float)> step)
    : _owner(owner), _step(std::move(step)), _seconds(seconds) {}

bool TweenState::BelongsTo(const Object& object) const {
  if (_owner.Get() == &object) return true;
  const auto* component = dynamic_cast<const Component*>(_owner.Get());
  return component && &component->Node() == &object;
}

void TweenState::Advance(float seconds) {
  if (!IsRunning()) return;
  _elapsed += seconds;
  const double time = _elapsed - Delay;
  if (time < 0) return;
  // Two passes of 0.5 seconds end 1 second after the delay. A length of 0 or less ends here even
  // when endless, which also keeps the division below from a zero.
  if (_seconds <= 0 || (Passes >= 0 && time + TimeTolerance >= static_cast<double>(_seconds) * Passes)) {
    Complete();
    return;
  }
  const double passes = time / _seconds;
  // Odd passes run backwards: at 1.25 passes the progress is 0.25, shown as 0.75.
  const bool returning = Alternates && std::fmod(passes, 2) >= 1;
  const auto progress = static_cast<float>(std::fmod(passes, 1));
  Show(returning ? 1 - progress : progress);
}

void TweenState::Complete() {
  if (!IsRunning()) return;
  // Set before the listeners run, so that a `Complete` or `Cancel` from within them does nothing.
  _phase = Phase::Completed;
  Show(Alternates ? 0 : 1);
  // The last step may have destroyed the owner.
  if (_owner) Completed();
}

void TweenState::Cancel() {
  if (_phase == Phase::Running) _phase = Phase::Cancelled;
}

void TweenState::Show(float progress) {
  const float share = Shape ? Shape->Evaluate(progress) : Evaluate(Easing, progress);
  _step(share);
  Updated(share);
}

}  // namespace corvane::engine
