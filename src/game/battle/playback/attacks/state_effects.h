#pragma once

#include <string_view>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/playback/i_guard_parts.h"

namespace corvane::battle {

/// Shows a lasting state on a guard, under which it hangs until the state is lifted or the guard is destroyed. A guard
/// has one of a kind at most.
class StateEffect : public engine::Component, public IBattleStateEffect, public IHitEffect {
 public:
  static void Describe(Fields<StateEffect>& f);

  /// Gives the guard the effect of that state, or renews the one that it has. Empty for a state that has no effect.
  static Ref<StateEffect> Apply(GuardObject& guard, std::string_view stateName);

  /// The state has done something: a burn, a pull.
  void TickEffect() override;
  void DisposeOfEffect() override { Dispose(); }
  void DisposeAfterNextTick(Ref<GuardObject>) override { Dispose(); }
  engine::SceneObject& GetGameObject() const override { return Node(); }

 protected:
  /// Leaves the guard's list at once, and the scene when its particles have faded.
  void Dispose();
  /// Leaves the guard's list; false when it was not on it.
  bool LeaveGuard();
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
  /// Its flames go out in a last burst.
  void OnDisposed() override;

  bool _disposeOnNextTick = false;
};

/// Ends only when its state is lifted: a dodge leaves it as it is.
class Dodge_Effect final : public StateEffect {
 public:
  static void Describe(Fields<Dodge_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::Dodge; }
  void TickEffect() override {}
  void DisposeOfEffect() override {}
};

/// Its guard stands taller while it lasts.
class DamageBoost_Effect final : public StateEffect {
 public:
  static void Describe(Fields<DamageBoost_Effect>& f);

  StateEffectKind Kind() const override { return StateEffectKind::DamageBoost; }
  /// Ends only when its state is lifted.
  void DisposeOfEffect() override {}

 private:
  void OnApplied() override;
  void OnFaded() override;
};

}  // namespace corvane::battle
