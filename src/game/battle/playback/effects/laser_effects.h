#pragma once

#include "engine/particles/line_renderer.h"
#include "game/battle/playback/effects/kelmar_effect.h"

// Effects that draw a line from a guard's first standard barrel.
namespace corvane::battle {

/// A sight that rests on each target in turn, for the effect's duration.
class LaserEffect final : public KelmarEffect, public IBattleEffectTargeted {
 public:
  using Requires = engine::Components<engine::LineRenderer>;

  static void Describe(Fields<LaserEffect>& f);

 private:
  Routine PlayParticles() override;
};

/// A streak that runs to the first target. It ends when its tail has arrived too, or its duration is up.
class TravelingLaserEffect final : public KelmarEffect, public IBattleEffectTargeted {
 public:
  using Requires = engine::Components<engine::LineRenderer>;

  static void Describe(Fields<TravelingLaserEffect>& f);

 private:
  Routine PlayParticles() override;

  float _speed = 30;
  float _length = 2;
  /// How near the ground under the target the head and then the tail must come to have arrived.
  float _impactDistance = 0.5f;
};

}  // namespace corvane::battle
