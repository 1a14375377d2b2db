#pragma once

#include "core/core_fwd.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/battle/playback/attacks/effect_data.h"
#include "game/battle/playback/i_guard_parts.h"

namespace corvane::battle {

/// What muzzle flashes, projectiles and impacts share: they come from a pool of a `ParticleInstaller`, sound when they
/// appear, and go back by themselves. `ParticleDespawnSignal` takes them back at once, whether or not their time is up,
/// all but the marks of lasting states; the end of the battle takes all.
class PooledEffect : public engine::Component, public IGuardEffect {
 public:
  /// It leaves its items inactive, for `Appear` to wake them where they belong.
  class Pool final : public engine::ComponentPool<PooledEffect> {
    void OnCreated(PooledEffect& effect) override;
    void OnSpawned(PooledEffect&) override {}
  };

  static void Describe(Fields<PooledEffect>& f);
  void Construct(Ref<SignalBus> signalBus);

  void Appear(engine::Parent parent, glm::vec3 position, glm::quat rotation);
  /// Goes back after that much game time, in place of any earlier wish.
  void Repool(float rePoolAfter);
  /// Forgets any wish to go back: it stays for as long as what it shows, until the battle clears its effects.
  void StayOut() { _despawn.Stop(); }

 protected:
  virtual void OnAppeared() {}
  /// Just before it goes back to its pool.
  virtual void OnReturning() {}
  /// Stays where it is when the battle clears its effects.
  virtual bool OutlivesDespawn() const { return false; }
  /// Muzzle flashes, impacts and the shells that fly straight or fall sound at a random pitch, so that a burst is no
  /// row of one note.
  virtual bool VariesPitch() const { return false; }

  bool HasSound() const { return _sound != nullptr; }
  app::IAudioController& Audio() const { return *_audio; }
  void PlaySound(const engine::AudioClipPtr& clip) const;

 private:
  void Despawn(const ParticleDespawnSignal& signal);
  void ReturnToPool();
  Routine DespawnInSeconds(float seconds);

  engine::AudioClipPtr _sound;
  Ref<app::IAudioController> _audio;
  Ref<Pool> _pool;
  RoutineHandle _despawn;

 public:
  using Services = engine::Injected<&PooledEffect::_audio>;
};

/// A muzzle flash or an impact. Its particle systems play from the start each time that it appears.
class Timeline_Particle : public PooledEffect {
 public:
  static void Describe(Fields<Timeline_Particle>& f);

  /// Plays the clip, unless the effect has a sound of its own.
  void SetEffectAudioClip(const engine::AudioClipPtr& clip) const;

 private:
  void OnAppeared() override { Repool(_lasts); }
  bool OutlivesDespawn() const override { return _isStateEffect; }
  bool VariesPitch() const override { return true; }

  float _lasts = 0.9f;
  /// It marks a lasting state.
  bool _isStateEffect = false;
};

}  // namespace corvane::battle
