#pragma once

#include <vector>

#include "core/callback.h"
#include "core/random.h"
#include "engine/scene/component.h"

namespace corvane::ui {

class AnimationState;

/// Animation states that start together. `style="popIn"` and `style="fadeIn"` make an object such a group.
class UIAnimationGroup final : public engine::Component {
 public:
  static void Describe(Fields<UIAnimationGroup>& f);

  void SetToInitialState();
  void SetToFinalState();
  /// Passes over the states of inactive objects.
  void PlayAnimations();
  void StopAnimations();
  /// Also divides each state's delay, anew at each call.
  void SetSpeeds(float speed);
  /// Seconds from its start until its last state has ended.
  float Length() const;

  /// While this is empty, the group is made of the states on its own object.
  std::vector<Ref<AnimationState>> AnimationStates;

 private:
  std::vector<Ref<AnimationState>> States() const;
};

/// Starts its groups on a grid of time, then plays the next sequencer or calls back. It never waits for a tween.
/// To skip: `Stop` and `SetAllToFinalState`. To replay: `SetAllToInitialState` and `Play`. All follow the chain.
///
///     <Row UIAnimationSequencer.groups="a b" delay="0.08"><Card id="a" style="popIn"/><Card id="b" style="popIn"/>
class UIAnimationSequencer final : public engine::Component {
 public:
  static void Describe(Fields<UIAnimationSequencer>& f);

  /// Group k starts after (k + 1) delays, and the end comes a delay after the last. An inactive one does nothing.
  void Play(Callback<void()> callback = {});
  /// Each group starts after one delay plus up to `range` seconds.
  void PlayAllGroups(Callback<void()> callback = {}, float range = 0);
  /// No callback follows.
  void Stop();
  void SetAllToInitialState();
  void SetAllToFinalState();
  void SetAllSpeed(float speed);
  /// One that has handed over to its next sequencer reads true until it is stopped.
  bool IsPlaying() const { return _isPlaying; }

  Ref<UIAnimationSequencer> NextSequencer;
  std::vector<Ref<UIAnimationGroup>> UIAnimationGroups;
  float Delay = 0;

 private:
  void Schedule(const std::vector<float>& starts, Callback<void()> callback);
  void Finish(const Callback<void()>& callback);
  std::vector<Ref<UIAnimationGroup>> GroupsOfChain() const;
  Routine DelayedCall(float delay, Callback<void()> action);

  Random _random;
  bool _isPlaying = false;
};

}  // namespace corvane::ui
