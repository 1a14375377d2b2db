/*
 * Turns a list of groups into start times and gives each group a routine that waits and then plays
 * it. Play and PlayAllGroups differ only in the times they hand to Schedule, which adds one last
 * routine for Finish. Finish passes the callback on to the next sequencer or, at the end of the
 * chain, calls it. Stopping, resetting and changing speed walk the whole chain at once, so the
 * links must not form a loop.
 */
#include "game/ui/animation/ui_animation_sequencer.h"

#include "core/log.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/ui/animation/animation_state.h"

namespace corvane::ui {

using namespace engine;

CORVANE_COMPONENT(UIAnimationGroup);
CORVANE_COMPONENT(UIAnimationSequencer);

void UIAnimationGroup::Describe(Fields<UIAnimationGroup>& f) {
  f("states", &UIAnimationGroup::AnimationStates);
}

std::vector<Ref<AnimationState>> UIAnimationGroup::States() const {
  // Looked up afresh at each call. A filled list replaces the object's own states rather than
  // adding to them.
  return AnimationStates.empty() ? Node().GetComponents<AnimationState>() : AnimationStates;
}

void UIAnimationGroup::SetToInitialState() {
  for (const auto& state : States()) state->InitializeAnimation();
}

void UIAnimationGroup::SetToFinalState() {
  for (const auto& state : States()) state->FinalizeAnimation();
}

void UIAnimationGroup::PlayAnimations() {
  for (const auto& state : States()) {
    if (state->Node().ActiveInHierarchy()) state->PlayAnimation();
  }
}

void UIAnimationGroup::StopAnimations() {
  for (const auto& state : States()) state->StopAnimation();
}

float UIAnimationGroup::Length() const {
  float longest = 0;
  // Only the duration is divided, as in the state's own run: delay 0.1, duration 0.2 and speed 2
  // give 0.2 seconds. A group without states gives 0.
  for (const auto& state : States()) longest = std::max(longest, state->Delay + state->Duration / state->Speed);
  return longest;
}

void UIAnimationGroup::SetSpeeds(float speed) {
  for (const auto& state : States()) {
    // The state's speed leaves its delay alone, so the delay is shortened here. Speed is replaced
    // but the delay shrinks again: two calls with 2 take a delay of 0.4 to 0.1, with Speed still
    // 2. Zero must not be passed.
    state->Delay /= speed;
    state->Speed = speed;
  }
}

void UIAnimationSequencer::Describe(Fields<UIAnimationSequencer>& f) {
  f("nextSequencer", &UIAnimationSequencer::NextSequencer);
  f("groups", &UIAnimationSequencer::UIAnimationGroups);
  f("delay", &UIAnimationSequencer::Delay);
  f.Operation("Replay", [](UIAnimationSequencer& self) {
    // Stopping comes first, or a run still going would write over the initial values.
    self.Stop();
    self.SetAllToInitialState();
    self.Play();
  });
}

void UIAnimationSequencer::Play(Callback<void()> callback) {
  std::vector<float> starts;
  // Slots count from 1, so the first group waits too: with a delay of 0.08, three groups start at
  // 0.08, 0.16 and 0.24, and the end comes at 0.32.
  for (std::size_t slot = 1; slot <= UIAnimationGroups.size(); ++slot) starts.push_back(Delay * slot);
  Schedule(starts, std::move(callback));
}

void UIAnimationSequencer::PlayAllGroups(Callback<void()> callback, float range) {
  std::vector<float> starts(UIAnimationGroups.size());
  for (float& start : starts) start = Delay + _random.Range(0.0f, range);
  Schedule(starts, std::move(callback));
}

void UIAnimationSequencer::Schedule(const std::vector<float>& starts, Callback<void()> callback) {
  _isPlaying = Node().ActiveInHierarchy();
  // The callback is dropped here, so a caller must not count on it while the object is inactive.
  if (!_isPlaying) return Log::Warning("Can't play animation sequence: Not active in the hierarchy.");
  float last = 0;
  for (std::size_t index = 0; index < starts.size(); ++index) {
    // Random starts come in no order, so the latest is searched for. An empty slot plays nothing
    // but still counts towards the end.
    last = std::max(last, starts[index]);
    if (const auto& group = UIAnimationGroups[index]) {
      StartRoutine(DelayedCall(starts[index], {group, &UIAnimationGroup::PlayAnimations}));
    }
  }
  StartRoutine(DelayedCall(last + Delay, {this, [this, callback] { Finish(callback); }}));
}

void UIAnimationSequencer::Finish(const Callback<void()>& callback) {
  if (NextSequencer) return NextSequencer->Play(callback);
  _isPlaying = false;
  callback();
}

Routine UIAnimationSequencer::DelayedCall(float delay, Callback<void()> action) {
  co_await corvane::Delay(delay);
  action();
}

void UIAnimationSequencer::Stop() {
  // Each link owns its routines, so all links are silenced before any group is stopped; a start
  // still pending would otherwise set its group going again. This also drops the pending Finish.
  for (Ref<UIAnimationSequencer> link = this; link; link = link->NextSequencer) {
    link->_isPlaying = false;
    link->StopAllRoutines();
  }
  for (const auto& group : GroupsOfChain()) group->StopAnimations();
}

std::vector<Ref<UIAnimationGroup>> UIAnimationSequencer::GroupsOfChain() const {
  std::vector<Ref<UIAnimationGroup>> groups;
  for (const UIAnimationSequencer* link = this; link; link = link->NextSequencer.Get()) {
    // Empty slots are left out, so callers can use each group unchecked. A group listed twice
    // comes back twice, and SetAllSpeed then divides its delays twice.
    std::ranges::copy_if(link->UIAnimationGroups, std::back_inserter(groups),
                         [](const auto& group) { return bool(group); });
  }
  return groups;
}

void UIAnimationSequencer::SetAllToInitialState() {
  for (const auto& group : GroupsOfChain()) group->SetToInitialState();
}

void UIAnimationSequencer::SetAllToFinalState() {
  for (const auto& group : GroupsOfChain()) group->SetToFinalState();
}

void UIAnimationSequencer::SetAllSpeed(float speed) {
  for (const auto& group : GroupsOfChain()) group->SetSpeeds(speed);
}

}  // namespace corvane::ui
