#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "game/battle/playback/i_guard_parts.h"

namespace corvane::app {
class IAudioController;
}

namespace corvane::engine {
class ParticleSystem;
}

namespace corvane::battle {

/// Shows a lasting state on a guard, under which it hangs until the state is lifted or the guard is destroyed. A guard
/// has one of a kind at most.
class StateEffect : public engine::Component, public IBattleStateEffect, public IHitEffect {
 public:
  static void Describe(Fields<StateEffect>& f);
  void Construct(Ref<app::IAudioController> audio);

  /// Gives the guard the effect of that state, or renews the one that it has. Empty for a state that has no effect.
  static Ref<StateEffect> Apply(GuardObject& guard, std::string_view stateName);

  /// The state has done something: a burn, a dodge, a hit that was turned aside.
  void TickEffect() override;
  /// Leaves the guard's list at once, and the scene when its particles have faded.
  void DisposeOfEffect() override;
  void DisposeAfterNextTick(Ref<GuardObject>) override { DisposeOfEffect(); }
  engine::SceneObject& GetGameObject() const override { return Node(); }

 protected:
  virtual void OnApplied() {}
  /// Its lasting particles stop.
  virtual void OnDisposed();
  /// How long after its disposal it stays in the scene.
  virtual double LingerSeconds() const { return 1; }
  /// Just before it leaves the scene.
  virtual void OnFaded() {}

  Ref<GuardObject> Guard;

 private:
  Routine FadeAway();

  Ref<engine::ParticleSystem> _tickParticles;
  engine::AudioClipPtr _tickSound;
  Ref<app::IAudioController> _audio;
};

/// Once lifted, it still burns a last time.
class Burning_Effect final : public StateEffect {
 public:
  static void Describe(Fields<Burning_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::Burning; }
  void TickEffect() override;
  void DisposeAfterNextTick(Ref<GuardObject>) override { _disposeOnNextTick = true; }

 private:
  void OnApplied() override { _disposeOnNextTick = false; }

  bool _disposeOnNextTick = false;
};

class Dodge_Effect final : public StateEffect {
 public:
  static void Describe(Fields<Dodge_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::Dodge; }
};

class Shield_Effect final : public StateEffect {
 public:
  static void Describe(Fields<Shield_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::Shield; }
};

/// Its guard stands taller while it lasts.
class DamageBoost_Effect final : public StateEffect {
 public:
  static void Describe(Fields<DamageBoost_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::DamageBoost; }

 private:
  void OnApplied() override;
  void OnFaded() override;
};

}  // namespace corvane::battle
