#pragma once

#include "engine/particles/line_renderer.h"
#include "game/battle/playback/effects/kelmar_effect.h"

// Effects that leave from a guard's first standard barrel.
namespace corvane::battle {

/// A sight that rests on each target in turn, for the effect's duration.
class LaserEffect final : public KelmarEffect, public IBattleEffectTargeted {
 public:
  using Requires = engine::Components<engine::LineRenderer>;

  static void Describe(Fields<LaserEffect>& f);

 private:
  Routine PlayParticles() override;
};

/// A bolt that flies from the guard's first standard barrel to its first target, rising and falling on a wave over the
/// way. It ends on arrival, or when its duration is up.
class TestEffect final : public KelmarEffect, public IBattleEffectTargeted {
 public:
  static void Describe(Fields<TestEffect>& f);

  /// Only the first target counts.
  void SetTarget(std::vector<Ref<engine::Transform>> targets) override;

 private:
  Routine PlayParticles() override;

  /// Ground covered in the x-z plane, per second.
  float _speed = 0;
  /// Half waves over the whole way.
  float _sinFrequency = 0;
  float _sinMod = 1;
  float _sinOffset = 0;
};

}  // namespace corvane::battle
