/*
 * Ties each new copy of an attack asset to this pool and installs its particle bindings, passes
 * the turn's controller on to Initialize, and destroys the waiting copies on Clear.
 */
#include "game/battle/playback/attacks/playable_event_pool.h"

#include "game/battle/playback/attacks/timeline_controller.h"

namespace corvane::battle {

void PlayableEventPool::Clear() {
  for (const Ref<Timeline_PlayableEvent>& event : InactiveItems()) {
    if (event) event->Node().DestroyNow();
  }
}

void PlayableEventPool::OnCreated(Timeline_PlayableEvent& event) {
  ComponentPool::OnCreated(event);
  event._pool = this;
  event.Pools().InstallBindings();
}

void PlayableEventPool::Reinitialize(Timeline_PlayableEvent& event, Ref<TimelineController> timeline) {
  event.Initialize(std::move(timeline));
}

}  // namespace corvane::battle
