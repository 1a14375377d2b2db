/*
 * Plays a group of effects together on one clock of unscaled time. Play collects the enabled
 * effects as steps, sorted by delay, and evaluates them at time 0; Update then advances the clock
 * and evaluates them once a frame. Each step goes from begun to done on its own, and when all are
 * done the sequence stops itself and raises Finished.
 */
#include "engine/animation/feedback_sequence.h"

#include <algorithm>
#include <ranges>

#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"

namespace corvane::engine {

CORVANE_COMPONENT(FeedbackSequence);

void FeedbackSequence::Describe(Fields<FeedbackSequence>& f) {
  f.Base<Component>();
  f("effects", &FeedbackSequence::Effects);
  f("playOnEnable", &FeedbackSequence::PlayOnEnable);
  f("onFinished", &FeedbackSequence::Finished);
  f.Operation("Play", &FeedbackSequence::Play);
  f.Operation("Stop", &FeedbackSequence::Stop);
  f.Operation("Reset", &FeedbackSequence::Reset);
}

void FeedbackSequence::Play() {
  if (!IsActiveAndEnabled()) return;
  Stop();
  // Has to come before the steps are cleared: their Begun marks from the last run tell which
  // effects must be put back.
  Reset();
  _steps.clear();
  for (const auto& effect : Effects) {
    if (effect->Enabled) _steps.push_back({effect});
  }
  std::ranges::stable_sort(_steps, {}, [](const Step& step) { return step.Effect->Delay; });
  _elapsed = 0;
  _playing = true;
  Evaluate();
}

void FeedbackSequence::Stop() {
  _playing = false;
  ++_stops;
}

void FeedbackSequence::Reset() {
  // Last first: a later effect's rest is what an earlier one on the same target left.
  for (Step& step : std::views::reverse(_steps)) {
    if (step.Begun) step.Effect->Reset();
  }
}

void FeedbackSequence::OnEnable() {
  if (PlayOnEnable) Play();
}

void FeedbackSequence::OnDisable() {
  Stop();
  Reset();
}

void FeedbackSequence::Update() {
  if (!_playing) return;
  Engine::Current().RequestFrame();
  _elapsed += Time::UnscaledDelta();
  Evaluate();
}

void FeedbackSequence::Evaluate() {
  const uint32_t stops = _stops;
  for (Step& step : _steps) {
    const Shared<FeedbackEffect> effect = step.Effect;
    const float time = _elapsed - effect->Delay;
    if (step.Done || time < 0) continue;
    if (!std::exchange(step.Begun, true)) effect->Begin();
    // If Begin stopped or replayed the sequence, the count has moved on. A replay also rebuilds
    // the list, so the step must not be touched again.
    if (stops != _stops) return;
    step.Done = time >= effect->Duration;
    // A duration of 0 is done at once and so never divides. With delay 0.2 and duration 0.5, 0.45
    // seconds show 0.5.
    effect->Show(step.Done ? 1 : time / effect->Duration);
  }
  if (!std::ranges::all_of(_steps, &Step::Done)) return;
  // Stopping first lets a handler of Finished call Play without having its new run stopped here.
  Stop();
  Finished();
}

}  // namespace corvane::engine
