#pragma once

#include "game/battle/playback/attacks/playable_event.h"

// The attacks that play an effect on guards of a squad, where the others fire.
namespace corvane::battle {

/// Opens with its muzzle effect on the attacker, and then puts its projectile, a `Timeline_Effect`, on every target.
class SquadAttack : public Timeline_PlayableEvent {
 public:
  static void Describe(Fields<SquadAttack>& f);
  /// The sum of the places of the squad's guards that are there and active, shared among all of its places.
  static glm::vec3 GetMeanVector(const std::vector<Ref<GuardObject>>& positions);

 protected:
  void OnAim() override;
  Routine Fire() override;
  /// Every lasting state gets its effect and its text.
  void OnHit() override;

  /// The effect has reached a target.
  virtual void OnApplyEffect(const Ref<GuardObject>& /*guard*/) {}
  void OnProjectileImpact(const Impact& impact) override;
  /// How long the opening effect shows: the emit time, unless it stays on as something more.
  virtual std::optional<float> OpeningSeconds() const { return _groupEffectEmitTime; }
  /// A guard among the targets that the passes leave out.
  virtual bool PassesOver(const GuardObject&) const { return false; }
  /// It repairs where the others shield or draw fire, and its diagnostics say so.
  virtual bool Heals() const { return false; }
  /// The attacker charges up as it aims and recoils as its effect sets out.
  virtual bool ShowsItsCasting() const { return true; }
  /// After the side it is aimed at, the diagnostics of the steps it gathers beyond its attack and defence.
  virtual void DiagnoseGatheredSteps() const {}

 private:
  float _groupEffectEmitTime = 0.3f;
};

/// Raises shields over a squad.
class Aegis_SpecialAttack_PlayableEvent final : public SquadAttack {
 public:
  static void Describe(Fields<Aegis_SpecialAttack_PlayableEvent>& f);

 private:
  /// Its attacker neither charges nor fires: it raises its shield as the effect sets out.
  Routine Fire() override;
  /// The attacker names the shield and the defence boost it gave. Its states bring no effects onto the guards.
  void OnHit() override;
  bool ShowsItsCasting() const override { return false; }
  /// The steps that put a guard in a lasting state.
  void DiagnoseGatheredSteps() const override;
  /// Its flare stays on the guard it reached, and moves with it.
  void OnProjectileImpact(const Impact& impact) override;
  /// Cut short or done, it leaves its bars shown for the next time.
  void OnDisable() override;

  Ref<engine::SceneObject> _healthBars;
};

/// Makes the attacker a damage magnet, tethered to the guards that it protects.
class DamageMagnet_SpecialAttack_PlayableEvent final : public SquadAttack {
 public:
  static void Describe(Fields<DamageMagnet_SpecialAttack_PlayableEvent>& f);

 private:
  Routine Fire() override;
  void OnProjectileImpact(const Impact& impact) override;
  void OnApplyEffect(const Ref<GuardObject>& guard) override;
  /// The magnet's opening is the pull that it keeps up: it plays out its own look.
  std::optional<float> OpeningSeconds() const override { return std::nullopt; }
  /// The magnet draws nothing into itself.
  bool PassesOver(const GuardObject& guard) const override { return &guard == &Attacker(); }

  /// The attacker held a magnet already: it only lights up again, and draws in no one new.
  bool _isReapply = false;
};

/// Repairs a squad, or strengthens it.
class Group_SpecialAttack_PlayableEvent final : public SquadAttack {
 public:
  static void Describe(Fields<Group_SpecialAttack_PlayableEvent>& f);

 private:
  /// A guard reached takes its repair; a buff that it gives another guard of the attacker's side is told there.
  void OnApplyEffect(const Ref<GuardObject>& guard) override;
  bool Heals() const override { return true; }
  /// Each buff takes hold, a damage boost with its news, until two steps in a row name one guard.
  void OnHit() override;
  void ShowBuffText(const BattleState& state, const Ref<GuardObject>& source, bool isDefence) const;
  /// Its buffs: the states that the attack gives, up to the first that a special attack's own state step begins.
  std::vector<ActionLedger::Entry> BuffSteps() const;
};

}  // namespace corvane::battle
