/*
 * Runs attacks on a single guard, the first of `Marks()`, which therefore must not be empty.
 * Aiming turns the attacker and charges up; `Fire` opens with `OpenFire`, which handles the side
 * step and the early combat text, and then sends the burst. The standard attack adds diagnostics,
 * recoil and the handling of hits. The high damage attack swaps the attacker's drone for a special
 * one, relays each shot through it and puts the attacker's drone back afterwards.
 */
#include "game/battle/playback/attacks/single_target_attacks.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::battle {
namespace {

constexpr float DroneFlightSeconds = 1;

}  // namespace

CORVANE_COMPONENT(StandardAttack_PlayableEvent);
CORVANE_COMPONENT(Barrett_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(HighDamage_SpecialAttack_PlayableEvent);

void SingleTargetAttack::Describe(Fields<SingleTargetAttack>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("delayCombatText", &SingleTargetAttack::_delayCombatText);
}

void SingleTargetAttack::OnAim() {
  // At the guard's own pace.
  TurnTo(Marks().front(), 0);
  ChargeUp();
}

void SingleTargetAttack::OpenFire() {
  const Ref<GuardObject>& target = Marks().front().Guard;
  SideStep(target);
  // A target that dodges gets no text. With the text delayed, the standard attack announces it
  // from `ImpactEvent` instead.
  if (!_delayCombatText && !Ledger().Dodges(target)) AnnounceTarget(target);
}

Routine SingleTargetAttack::Fire() {
  OpenFire();
  co_await FireBurst(Marks().front());
}

void StandardAttack_PlayableEvent::Describe(Fields<StandardAttack_PlayableEvent>& f) {
  f.Base<SingleTargetAttack>();
  f("debugAttack", &StandardAttack_PlayableEvent::_debug);
}

std::string StandardAttack_PlayableEvent::Duel() const {
  const std::optional<Mark> defender = DefenderMark();
  return fmt::format("{} attacking {}", Attacker().Node().Name(), defender ? defender->Guard->Node().Name() : "");
}

void StandardAttack_PlayableEvent::DiagnoseAim() const {
  Diagnose("Aim Event: {}", Duel());
  Diagnose("AttackAction: {}", EnumName(AttackAction().Data.Id));
  if (const std::optional<Action> defence = Sequence().GetDefendAction())
    Diagnose("DefendAction: {}", EnumName(defence->Data.Id));
  if (const std::optional<Action> destroy = Sequence().GetDestroyAction())
    Diagnose("DestroyAction: {}", EnumName(destroy->Data.Id));
}

void StandardAttack_PlayableEvent::OnShotAimed(const Shot& shot) {
  if (shot.Kind != ImpactKind::Miss) Diagnose("Pew!");
}

void StandardAttack_PlayableEvent::OnHit() {
  Diagnose("Hit_Event");
}

Routine StandardAttack_PlayableEvent::Fire() {
  const std::optional<Action> defence = Sequence().GetDefendAction();
  // The conditional makes a temporary optional, and binding it to a const reference keeps it alive
  // until the routine ends.
  const auto& delta = defence ? defence->Data.StatsStructureDelta : std::nullopt;
  Diagnose("Attack_Event: {} Health/Damage?{}", Duel(),
           delta && delta->Health ? fmt::format("{}", *delta->Health) : std::string());
  // Only logs: the burst below is fired all the same.
  if (!DefenderMark()) Log::Error("Miss?");
  OpenFire();
  Recoil();
  co_await FireBurst(Marks().front(), true, false);
  // Not awaited, so `Fire` is over once the burst is, while the attacker may still be recovering.
  Attacker().RecoverAttack().Forget();
}

Shared<ShotData> StandardAttack_PlayableEvent::GetShotData() const {
  return StandardShotData::Factory::CreateData_Generic(IsCritical());
}

void StandardAttack_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  ShowHitImpact(impact.Point);
  Flinch(impact.Guard);
  ApplyHealthChange(impact.Guard, impact.IsLastHit);
}

void StandardAttack_PlayableEvent::AnnounceTarget(const Ref<GuardObject>& guard) {
  // A guard without a recorded health change is announced with 0.
  Announce(guard, GetShotData(), Ledger().HealthChangeOf(guard).value_or(0));
}

void StandardAttack_PlayableEvent::ImpactEvent() {
  if (DelaysCombatText() && !Ledger().Dodges(Marks().front().Guard)) AnnounceTarget(Marks().front().Guard);
}

void Barrett_SpecialAttack_PlayableEvent::Describe(Fields<Barrett_SpecialAttack_PlayableEvent>& f) {
  f.Base<SingleTargetAttack>();
}

void HighDamage_SpecialAttack_PlayableEvent::Describe(Fields<HighDamage_SpecialAttack_PlayableEvent>& f) {
  using Self = HighDamage_SpecialAttack_PlayableEvent;
  f.Base<SingleTargetAttack>();
  f("drones", &Self::_drones).Required();
  f("droneAttackHeight", &Self::_droneAttackHeight);
  f("distanceRatio", &Self::_distanceRatio);
}

void HighDamage_SpecialAttack_PlayableEvent::OnAim() {
  SingleTargetAttack::OnAim();
  const bool second = Attacker().Node().Name().find(SecondDroneAttacker) != std::string_view::npos;
  // Chosen before the check for the attacker's own drone, because `Fire` needs it either way. A
  // lone drone serves both attackers, and an empty list makes `at` throw.
  _specialDrone = _drones.at(second && _drones.size() > 1 ? 1 : 0);
  // Inactive children count too, so a drone that is switched off at this moment is still found.
  _attackersDrone = Attacker().GetComponentInChildren<Drone>(engine::Inactive::Include);
  if (!_attackersDrone) return;

  _droneDefaultPosition = _attackersDrone->GetTransform().Position();
  // The special drone takes over at the exact spot of the one it replaces, which is also where
  // `OnHit` sends it back to.
  _specialDrone->GetTransform().SetPosition(_droneDefaultPosition);
  _attackersDrone->Node().SetActive(false);
  _specialDrone->Node().SetActive(true);
  _flight = StartRoutine(MoveDrone(GetDroneAttackPosition(), false));
}

glm::vec3 HighDamage_SpecialAttack_PlayableEvent::GetDroneAttackPosition() const {
  // A ratio of 2 gives the midpoint: x 0 and x 10 give 5. Other ratios scale that midpoint about
  // the world's origin, so 4 gives 2.5. The height is replaced below.
  const glm::vec3 between = (Attacker().GetTransform().Position() + Marks().front().Position) / _distanceRatio;
  return {between.x, _droneAttackHeight, between.z};
}

Routine HighDamage_SpecialAttack_PlayableEvent::MoveDrone(glm::vec3 destination, bool reset) {
  engine::Transform& drone = _specialDrone->GetTransform();
  const glm::vec3 way = destination - drone.Position();
  // A drone already at its destination has no direction to turn to and keeps its rotation.
  if (way != glm::vec3(0)) {
    drone.SetRotation(engine::LookRotation(engine::RotateTowards(drone.Forward(), way, glm::degrees(Time::Delta()))));
  }
  // Each frame it covers the share of the rest of the way that the time flown is of the flight, and so slows as it
  // closes in. Its clock runs on game time times the speed, so a faster replay shortens the flight twice over.
  for (float time = 0; time < DroneFlightSeconds; time += Time::Delta() * Time::Scale()) {
    drone.SetPosition(engine::Lerp(drone.Position(), destination, time / DroneFlightSeconds));
    co_await NextFrame();
  }
  // The share in the loop stays below 1, so this last step is what lands the drone exactly.
  drone.SetPosition(destination);
  if (reset && _attackersDrone) _attackersDrone->Node().SetActive(true);
}

// Each round is two launches: a relay from the attacker's barrel to the drone, then the real shot
// from the drone's muzzle to the target. The second does not wait for the first to arrive.
Routine HighDamage_SpecialAttack_PlayableEvent::Fire() {
  OpenFire();
  for (int shot = 1; shot <= BurstSize(); ++shot) {
    Recoil();
    const bool isLastHit = shot == BurstSize();
    const Barrel relay = NextBarrel();
    // Has no guard, so the projectile treats the drone's dummy as a bare point and flies at it
    // where it stood at launch.
    Launch({.From = relay,
            .Point = _specialDrone->TargetDummy().Position(),
            .Kind = ImpactKind::Relay,
            .IsLastHit = isLastHit});
    const engine::Transform& muzzle = _specialDrone->Muzzle();
    ShowMuzzle({.Position = muzzle.Position(), .MuzzleRotation = muzzle.Rotation()}, SalvoMuzzleSeconds);
    // A shot that will miss sets off the way that the attacker's own shot did.
    const bool misses = Ledger().Dodges(Marks().front().Guard);
    // The drone fires along its muzzle's right axis, and the shot starts one unit out along it.
    Launch(ShotAt(Marks().front(), {muzzle.Position() + muzzle.Right(), misses ? relay.Direction : muzzle.Right()},
                  isLastHit));
    co_await Pace(FireDelay());
  }
}

void HighDamage_SpecialAttack_PlayableEvent::OnHit() {
  if (!_attackersDrone) return;
  // The flight out may still be running, and two routines would pull the drone in different
  // directions.
  _flight.Stop();
  _flight = StartRoutine(MoveDrone(_droneDefaultPosition, true));
}

void HighDamage_SpecialAttack_PlayableEvent::OnDespawn() {
  // Stopped before anything is put back, so that a flight under way cannot move the special drone
  // again.
  _flight.Stop();
  if (_attackersDrone) {
    _specialDrone->GetTransform().SetRotation(_attackersDrone->GetTransform().Rotation());
    _specialDrone->Node().SetActive(false);
    // An attack cut short would otherwise leave the model without its drone for good.
    _attackersDrone->Node().SetActive(true);
  }
  // With the reference empty, a later `OnHit` or a second despawn leaves both drones alone.
  _attackersDrone.Reset();
}

}  // namespace corvane::battle
