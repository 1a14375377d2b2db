/*
 * Keeps a list of tween states and steps them in `OnAnimate`, on game or real time. A `Tween`
 * handle shares its state with the list, so the setters write straight into it and count from the
 * next step on. Cancelling or completing a tween only marks its state. Ended states leave the list
 * after all steps of the frame, and then the coroutines that wait on them resume.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "core/log.h"
#include "core/time.h"
#include "engine/animation/tween_state.h"
#include "engine/scene/engine.h"
#include "engine/scene/system.h"

namespace corvane::engine {
namespace {

using TweenList = std::vector<std::shared_ptr<TweenState>>;

class TweenSystem final : public System {
 public:
  void OnAnimate() override {
    // A copy: tweens that listeners start take their first step in the next frame.
    for (const auto& tween : TweenList(Tweens)) {
      try {
        tween->Advance(tween->Unscaled ? Time::UnscaledDelta() : Time::Delta());
      } catch (...) {
        // A throw ends this tween alone, and the others still advance. If it came from the
        // completion listener, the phase is already Completed, so this changes nothing and waiters
        // still get true.
        tween->Cancel();
        Log::Exception(std::current_exception());
      }
    }
    // Comes before the check below, since a resumed waiter may start a tween, which needs another
    // frame too.
    RemoveEnded();
    if (!Tweens.empty()) Engine::Current().RequestFrame();
  }

  TweenList Tweens;

 private:
  void RemoveEnded() {
    // Gathered first and resumed after the erasing: a resumed coroutine may start a tween, which
    // would push into the list while `erase_if` walks it.
    std::vector<Resumer> waiters;
    std::erase_if(Tweens, [&](const auto& tween) {
      if (tween->IsRunning()) return false;
      waiters.insert(waiters.end(), tween->Waiters.begin(), tween->Waiters.end());
      return true;
    });
    for (const Resumer& waiter : waiters) waiter.Resume();
  }
};

CORVANE_SYSTEM(TweenSystem, 0);

// Gives a list of its own, so that a listener called by `Complete` can start tweens without
// upsetting the caller's loop.
TweenList TweensOf(TweenTarget owner) {
  TweenList found;
  const auto* system = FindSystem<TweenSystem>();
  if (!system || !owner.Get()) return found;
  std::ranges::copy_if(system->Tweens, std::back_inserter(found),
                       [&](const auto& tween) { return tween->IsRunning() && tween->BelongsTo(*owner.Get()); });
  return found;
}

}  // namespace

Tween Tween::Progress(TweenTarget owner, float seconds, Callback<void(float)> step) {
  if (!owner.Get()) throw MissingObject("a tween was started on a missing object");
  auto state = std::make_shared<TweenState>(*owner.Get(), seconds, std::move(step));
  // The first step comes from a later `OnAnimate`, even for a length of 0, so setters chained to
  // the returned handle are in time.
  GetSystem<TweenSystem>().Tweens.push_back(state);
  return Tween(std::move(state));
}

void Tween::Cancel(TweenTarget owner) {
  for (const auto& tween : TweensOf(owner)) tween->Cancel();
}

void Tween::Complete(TweenTarget owner) {
  for (const auto& tween : TweensOf(owner)) tween->Complete();
}

bool Tween::IsTweening(TweenTarget owner) {
  return !TweensOf(owner).empty();
}

void Tween::CancelAll() {
  if (const auto* system = FindSystem<TweenSystem>()) {
    for (const auto& tween : system->Tweens) tween->Cancel();
  }
}

Tween Tween::Eased(Ease ease) const {
  if (_state) _state->Easing = ease;
  return *this;
}

Tween Tween::Eased(Curve curve) const {
  if (_state) _state->Shape = std::move(curve);
  return *this;
}

Tween Tween::After(float delaySeconds) const {
  if (_state) _state->Delay = std::max(delaySeconds, 0.f);
  return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
  if (_state) _state->Unscaled = unscaled;
  return *this;
}

Tween Tween::Loop(int times) const {
  if (_state) _state->Passes = times;
  return *this;
}

// Counts single passes: 3 times there and back are 6 passes. `Forever` becomes -2, which is still
// negative and so still endless.
Tween Tween::PingPong(int times) const {
  if (_state) _state->Alternates = true;
  return Loop(2 * times);
}

Tween Tween::OnUpdate(Callback<void(float)> listener) const {
  if (_state) _state->Updated = std::move(listener);
  return *this;
}

Tween Tween::OnComplete(Callback<void()> listener) const {
  if (_state) _state->Completed = std::move(listener);
  return *this;
}

bool Tween::IsRunning() const {
  return _state && _state->IsRunning();
}

void Tween::Cancel() const {
  if (_state) _state->Cancel();
}

void Tween::Complete() const {
  // The listener may overwrite this handle.
  if (const auto state = _state) state->Complete();
}

// Needs a state. An empty handle is `Ready` at once, so `co_await` does not get here with one.
void Tween::Suspend(Resumer resumer) const {
  _state->Waiters.push_back(std::move(resumer));
}

bool Tween::Result() const {
  return _state && _state->HasCompleted();
}

}  // namespace corvane::engine
