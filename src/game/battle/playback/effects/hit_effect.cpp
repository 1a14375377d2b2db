/*
 * Moves to its first target once, at the start, and then waits out its duration; it does not
 * follow a target that moves.
 */
#include "game/battle/playback/effects/hit_effect.h"

#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::battle {

CORVANE_COMPONENT(HitEffect);

void HitEffect::Describe(Fields<HitEffect>& f) {
  f.Base<KelmarEffect>();
}

Routine HitEffect::PlayParticles() {
  if (!Targets.empty() && Targets.front()) GetTransform().SetPosition(Targets.front()->Position());
  co_await Delay(Duration);
}

}  // namespace corvane::battle
