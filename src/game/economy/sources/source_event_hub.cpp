/*
 * Passes on the states reported by timeline clips, so that listeners can follow an opening without
 * knowing the clips.
 */
#include "game/economy/sources/source_event_hub.h"

#include "core/statics.h"
#include "engine/animation/timeline_clips.h"
#include "engine/scene/component_type.h"

namespace corvane::economy {
namespace {

using State = SourceEventHub::SourceAnimationState;

// One event serves all clips, and listeners receive the state alone, not which clip sent it.
Static<Event<State>> stateChanged;

/// Reports its state once each time the timeline plays.
class SourceAnimationPlayableBehavior final : public engine::Component, public engine::ITimelineBehaviour {
  using Self = SourceAnimationPlayableBehavior;

 public:
  static void Describe(Fields<Self>& f) { f("state", &Self::_state).Required(); }

  // Runs on entering the clip, so the clip's start sets the moment of the report.
  void OnClipEntered() override { (*stateChanged)(_state); }

 private:
  State _state = State::StartedOpening;
};

}  // namespace

CORVANE_COMPONENT(SourceAnimationPlayableBehavior);

Event<State>& SourceEventHub::OnSourceAnimationStateChanged() {
  return *stateChanged;
}

}  // namespace corvane::economy
