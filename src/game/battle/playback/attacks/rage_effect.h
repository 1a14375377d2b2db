#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/audio/i_audio_controller.h"

namespace corvane::battle {

class GuardObject;

/// The aura around a raging guard, the flames on its body, and its roars. It is part of the attack's asset.
class Rage_Effect final : public engine::Component {
 public:
  static void Describe(Fields<Rage_Effect>& f);

  /// Goes to the guard and lights up around its body; a guard without a body only roars.
  void ApplyRageEffect(const GuardObject& angryBoi);
  void PlayEffect(bool play) const;
  /// The clip at that count, or the last, in place of the sound that plays.
  void PlayKillClip(size_t killCount);
  /// Silences it and puts its flames out; it runs whenever the effect is switched off.
  void ResetEffect();

 private:
  void OnDisable() override;
  void AssignSkinnedMeshRenderer(const engine::Transform& mesh);
  void ClearParticleSystems() const;
  /// The effect's one voice: a new sound takes the place of the one that plays.
  void Say(const engine::AudioClipPtr& clip);

  /// The aura about the raging guard's body.
  Ref<engine::ParticleSystem> _skinnedMeshParticleSystem;
  /// The flames that burst from its body.
  Ref<engine::ParticleSystem> _rageFireParticleSystem;
  glm::vec3 _rageFireOffset{0};
  engine::AudioClipPtr _hulkoutSFX;
  std::vector<engine::AudioClipPtr> _killSFX;
  Ref<app::IAudioController> _audio;
  app::EffectHandle _sound = app::EffectHandle::None;

 public:
  using Services = engine::Injected<&Rage_Effect::_audio>;
};

}  // namespace corvane::battle
