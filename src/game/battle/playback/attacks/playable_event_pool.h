#pragma once

#include "engine/scene/bindings.h"
#include "game/battle/playback/attacks/playable_event.h"

namespace corvane::battle {

/// The copies of one attack asset, known as `Timeline_PlayableEvent::Pool`. Its maker instantiates the asset's template
/// inactive, under the object where it is to wait. `Reserve(1)` also makes the asset's muzzles, projectiles and
/// impacts.
class PlayableEventPool final : public engine::ComponentPool<Timeline_PlayableEvent, Ref<TimelineController>> {
 public:
  /// Destroys the copies that wait, with their effects.
  void Clear();

 private:
  void OnCreated(Timeline_PlayableEvent& event) override;
  void Reinitialize(Timeline_PlayableEvent& event, Ref<TimelineController> timeline) override;
};

}  // namespace corvane::battle
