#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace corvane::app {
class IAudioController;
}

namespace corvane::engine {
class ParticleSystem;
class Transform;
}  // namespace corvane::engine

namespace corvane::battle {

class GuardObject;

/// The aura around a raging guard, the flames on its body, and its roars. It is part of the attack's asset.
class Rage_Effect final : public engine::Component {
 public:
  static void Describe(Fields<Rage_Effect>& f);
  void Construct(Ref<app::IAudioController> audio);

  /// Goes to the guard and lights up around its body; a guard without a body only roars.
  void ApplyRageEffect(const GuardObject& angryBoi);
  void PlayEffect(bool play) const;
  /// The clip at that count, or the last.
  void PlayKillClip(size_t killCount) const;

 private:
  void OnDisable() override;
  void AssignSkinnedMeshRenderer(const engine::Transform& mesh);
  void ClearParticleSystems() const;

  Ref<engine::ParticleSystem> _aura;
  Ref<engine::ParticleSystem> _fire;
  glm::vec3 _fireOffset{0};
  engine::AudioClipPtr _roar;
  std::vector<engine::AudioClipPtr> _killSounds;
  Ref<app::IAudioController> _audio;
};

}  // namespace corvane::battle
