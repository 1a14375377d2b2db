#pragma once

#include "game/battle/playback/effects/kelmar_effect.h"
#include "game/battle/playback/i_guard_parts.h"

namespace corvane::battle {

/// Stands on its first target for its duration; without one it stays where it is.
class HitEffect final : public KelmarEffect, public IBattleEffectTargeted, public IHitEffect {
 public:
  static void Describe(Fields<HitEffect>& f);

 private:
  Routine PlayParticles() override;
};

}  // namespace corvane::battle
