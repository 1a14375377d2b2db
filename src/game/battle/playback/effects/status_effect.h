#pragma once

#include "engine/particles/particle_system.h"
#include "game/battle/playback/effects/kelmar_effect.h"

namespace corvane::battle {

/// Particles that run for as long as a condition lasts, such as one level of the charge aura.
class StatusEffect final : public engine::Component, public IBattleEffect {
 public:
  using Requires = engine::Components<engine::ParticleSystem>;

  EffectType Type() const override { return EffectType::Other; }
  bool IsFinished() const override { return false; }
  bool HasStarted() const override { return _hasStarted; }
  void Play() override;
  /// Leaves the particles and the object as they are.
  void Stop() override { _hasStarted = false; }
  void Reset() override;

 private:
  bool _hasStarted = false;
};

}  // namespace corvane::battle
