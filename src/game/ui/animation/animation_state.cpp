/*
 * Runs a timed change of one property as a routine, with the timing in the base class and the
 * property in each kind's Show. PlayAnimation starts Run, which waits out the delay, then passes
 * Show a share taken from the curve once a frame. InitializeAnimation and FinalizeAnimation call
 * the same Show directly, so they need no running routine.
 */
#include "game/ui/animation/animation_state.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"

namespace corvane::ui {

using namespace engine;

namespace {

using FadeState = CanvasGroupAlpha_AnimationState;
using MoveState = RectTransformAnchoredPosition_AnimationState;
using SizeState = RectTransformSizeDelta_AnimationState;
using ScaleState = TransformLocalScale_AnimationState;

template <class State, class Value>
void DescribeState(Fields<State>& f, Value State::* from, Value State::* to) {
  f.template Base<AnimationState>();
  f("from", from);
  f("to", to);
}

}  // namespace

CORVANE_COMPONENT(FadeState);
CORVANE_COMPONENT(MoveState);
CORVANE_COMPONENT(SizeState);
CORVANE_COMPONENT(ScaleState);

void AnimationState::Describe(Fields<AnimationState>& f) {
  f("target", &AnimationState::_target);
  f("delay", &AnimationState::Delay);
  f("speed", &AnimationState::Speed);
  f("duration", &AnimationState::Duration);
  f("curve", &AnimationState::AnimationCurve);
  f("onStarted", &AnimationState::OnStarted);
  f("onFinished", &AnimationState::OnFinished);
}

void AnimationState::PlayAnimation(Callback<void()> completed) {
  // Stopped first, so that two runs never write the property in turn. The run cut short calls
  // neither its callback nor OnFinished.
  _routine.Stop();
  _routine = StartRoutine(Run(std::move(completed)));
}

void AnimationState::StopAnimation() {
  _routine.Stop();
  OnFinished();
}

Routine AnimationState::Run(Callback<void()> completed) {
  OnStarted();
  for (float timer = 0; timer < Delay; timer += Time::Delta()) co_await NextFrame();
  // Speed scales the timer rather than the duration: 0.2 seconds at speed 2 take about 0.1. A
  // duration of 0 skips the loop, and with it the division.
  for (float timer = 0; timer < Duration; timer += Time::Delta() * Speed) {
    // A curve that overshoots is cut off: 1.1 shows as 1.
    Show(Clamp01(AnimationCurve.Evaluate(timer / Duration)));
    co_await NextFrame();
  }
  // The last pass of the loop falls short of the end, so the end is shown here. It is the curve's
  // own value at 1: a curve that returns to 0 leaves the initial value.
  Show(Clamp01(AnimationCurve.Evaluate(1)));
  completed();
  OnFinished();
}

void FadeState::Describe(Fields<FadeState>& f) {
  DescribeState(f, &FadeState::InitialAlpha, &FadeState::FinalAlpha);
}

void FadeState::Show(float share) {
  // A target without a canvas group gets one here, whereas the position and size kinds need a
  // RectTransform already there.
  Target().GetOrAddComponent<CanvasGroup>().SetAlpha(Lerp(InitialAlpha, FinalAlpha, share));
}

void MoveState::Describe(Fields<MoveState>& f) {
  DescribeState(f, &MoveState::InitialAnchoredPosition, &MoveState::FinalAnchoredPosition);
}

void MoveState::Show(float share) {
  Target().GetComponent<RectTransform>()->SetAnchoredPosition(
      Lerp(InitialAnchoredPosition, FinalAnchoredPosition, share));
}

void SizeState::Describe(Fields<SizeState>& f) {
  DescribeState(f, &SizeState::InitialSizeDelta, &SizeState::FinalSizeDelta);
}

void SizeState::Show(float share) {
  Target().GetComponent<RectTransform>()->SetSizeDelta(Lerp(InitialSizeDelta, FinalSizeDelta, share));
}

void ScaleState::Describe(Fields<ScaleState>& f) {
  DescribeState(f, &ScaleState::InitialLocalScale, &ScaleState::FinalLocalScale);
}

void ScaleState::Show(float share) {
  Target().GetTransform().SetLocalScale(Lerp(InitialLocalScale, FinalLocalScale, share));
}

}  // namespace corvane::ui
