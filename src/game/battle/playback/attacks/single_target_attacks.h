#pragma once

#include "game/battle/playback/attacks/drone.h"
#include "game/battle/playback/attacks/playable_event.h"

// The attacks that fire one burst at one guard.
namespace corvane::battle {

class SingleTargetAttack : public Timeline_PlayableEvent {
 public:
  static void Describe(Fields<SingleTargetAttack>& f);

  /// How long the flash of a standard shot shows, in game time.
  static constexpr float StandardMuzzleSeconds = 0.05f;
  /// How long the flash of a salvo or a drone's shot shows, in game time.
  static constexpr float SalvoMuzzleSeconds = 2;

 protected:
  void OnAim() override;
  Routine Fire() override;
  /// The target steps aside, or gets its number unless that waits for the impact.
  void OpenFire();
  /// The target's number as the burst opens, or as its first grenade lands.
  virtual void AnnounceTarget(const Ref<GuardObject>& guard) { Announce(guard); }
  bool DelaysCombatText() const { return _delayCombatText; }

 private:
  bool _delayCombatText = false;
};

class StandardAttack_PlayableEvent final : public SingleTargetAttack {
 public:
  static void Describe(Fields<StandardAttack_PlayableEvent>& f);

 private:
  /// One attack animation for the whole burst, and the attacker recovers as soon as it is out.
  Routine Fire() override;
  bool RecoversAtHit() const override { return false; }
  Shared<ShotData> GetShotData() const override;
  bool IsSpecial() const override { return false; }
  float MuzzleSeconds() const override { return StandardMuzzleSeconds; }
  /// Its number is told at the opening or with the first grenade alone, never at the hit.
  bool AnnouncesAtHit() const override { return false; }
  /// A target with no change to its health is still told its 0.
  void AnnounceTarget(const Ref<GuardObject>& guard) override;
  /// A shot's blow, whose number comes at the opening or with the first grenade.
  void OnProjectileImpact(const Impact& impact) override;
  /// The delayed number, once an attack.
  void ImpactEvent() override;
  void OnHit() override;

  // Its diagnostics are errors, and name the steps of the turn.
  LogType DiagnosticsType() const override { return LogType::Error; }
  void DiagnoseAim() const override;
  void OnShotAimed(const Shot& shot) override;
  void DiagnoseStep(const ActionLedger::Entry& /*entry*/) const override {}
  /// "Name attacking name", with no name for a guard that is not there.
  std::string Duel() const;
};

/// A salvo from the attacker's special barrels.
class Barrett_SpecialAttack_PlayableEvent final : public SingleTargetAttack {
 public:
  static void Describe(Fields<Barrett_SpecialAttack_PlayableEvent>& f);

 private:
  float MuzzleSeconds() const override { return SalvoMuzzleSeconds; }
};

/// Flies a drone out over the field in place of the attacker's own, and relays every shot through it.
class HighDamage_SpecialAttack_PlayableEvent final : public SingleTargetAttack {
 public:
  static void Describe(Fields<HighDamage_SpecialAttack_PlayableEvent>& f);

  /// The name that an attacker's object carries for it to fly the second of the drones.
  static constexpr std::string_view SecondDroneAttacker = "Excalibur_3";

 private:
  void OnAim() override;
  Routine Fire() override;
  void OnHit() override;
  void OnDespawn() override;
  glm::vec3 GetDroneAttackPosition() const;
  Routine MoveDrone(glm::vec3 destination, bool reset);

  /// Those that the attack can fly.
  std::vector<Ref<Drone>> _drones;
  float _droneAttackHeight = 10;
  /// Divides the sum of both guards' positions: 2 is half way.
  float _distanceRatio = 2;

  /// The one on the attacker's model, if any, hidden while the other flies.
  Ref<Drone> _attackersDrone;
  Ref<Drone> _specialDrone;
  glm::vec3 _droneDefaultPosition{0};
  RoutineHandle _flight;
};

}  // namespace corvane::battle
