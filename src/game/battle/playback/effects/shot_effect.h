#pragma once

#include "engine/engine_fwd.h"
#include "game/battle/playback/effects/kelmar_effect.h"
#include "game/battle/playback/effects/shot_paths.h"

namespace corvane::battle {

/// A shot made of three particle systems: a muzzle flash, particles that are steered to the target, and an impact.
/// The travelling system keeps its particles in world space. It leaves from its guard, if it has one;
/// without a target it finishes at once.
class ShotEffect final : public engine::Component, public IBattleEffect, public IBattleEffectTargeted {
 public:
  /// Where a special shot lands: nowhere, on each target after a flight of its own, or on all of them after one.
  enum class SpecialPattern { None, IndividualProjectiles, Row, Column };

  static void Describe(Fields<ShotEffect>& f);

  EffectType Type() const override { return _typeOfEffect; }
  bool IsFinished() const override { return _isFinished; }
  bool HasStarted() const override { return _hasStarted; }
  void Play() override;
  void Stop() override;
  void Reset() override {}

 private:
  Routine Fire(Ref<engine::Transform> target);
  Routine Travel(glm::vec3 goal);
  void ShowImpact(const Ref<engine::Transform>& target) const;

  Ref<engine::ParticleSystem> _muzzle;
  Ref<engine::ParticleSystem> _travelling;
  Ref<engine::ParticleSystem> _impact;
  PathType _pathType = PathType::Default;
  SpecialPattern _specialPattern = SpecialPattern::None;
  EffectType _typeOfEffect = EffectType::Basic;
  /// The share of the muzzle's duration after which the shot leaves.
  float _waitTime = 1;
  float _shotSpeed = 10;

  bool _isFinished = false;
  bool _hasStarted = false;
};

}  // namespace corvane::battle
