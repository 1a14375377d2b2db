#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace corvane::app {
class IAudioController;
}

namespace corvane::engine {
class ParticleSystem;
}

namespace corvane::battle {

class GuardObject;

/// The aura around a raging guard, and its roars. It is part of the attack's asset.
class Rage_Effect final : public engine::Component {
 public:
  static void Describe(Fields<Rage_Effect>& f);
  void Construct(Ref<app::IAudioController> audio);

  void ApplyRageEffect(const GuardObject& guard);
  void PlayEffect(bool play) const;
  /// The clip at that count, or the last.
  void PlayKillClip(size_t killCount) const;

 private:
  Ref<engine::ParticleSystem> _aura;
  engine::AudioClipPtr _roar;
  std::vector<engine::AudioClipPtr> _killSounds;
  Ref<app::IAudioController> _audio;
};

}  // namespace corvane::battle
