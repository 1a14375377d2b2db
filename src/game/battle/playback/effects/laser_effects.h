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

/// An effect that goes to one target: the first that it is given.
class SingleTargetEffect : public KelmarEffect, public IBattleEffectTargeted {
 public:
  void SetTarget(std::vector<Ref<engine::Transform>> targets) override;

 protected:
  /// Empty when it was given none, or when it has gone.
  Ref<engine::Transform> Target() const { return Targets.empty() ? nullptr : Targets.front(); }
};

/// A bolt that flies from the guard's first standard barrel to its first target, rising and falling on a wave over the
/// way. It ends on arrival, or when its duration is up.
class TestEffect final : public SingleTargetEffect {
 public:
  static void Describe(Fields<TestEffect>& f);

 private:
  Routine PlayParticles() override;

  /// Ground covered in the x-z plane, per second.
  float _speed = 0;
  /// Half waves over the whole way.
  float _sinFrequency = 0;
  float _sinMod = 1;
  float _sinOffset = 0;
};

/// A streak that runs from the guard's first standard barrel to its first target: its head over the ground at the
/// effect's own height, its tail a length behind. It ends once the tail has arrived too, or when its duration is up.
class TravelingLaserEffect final : public SingleTargetEffect {
 public:
  using Requires = engine::Components<engine::LineRenderer>;

  static void Describe(Fields<TravelingLaserEffect>& f);

 private:
  Routine PlayParticles() override;

  /// Ground the head covers in a second.
  float _speed = 30;
  /// The farthest the tail keeps behind the head, over the ground.
  float _length = 2;
  /// How near the target, over the ground, the head and then the tail must come to have arrived.
  float _impactDistance = 0.5f;
};

}  // namespace corvane::battle
