#include "game/battle/playback/attacks/single_target_attacks.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace corvane::battle {
namespace {

constexpr float AimSeconds = 0.25f;
constexpr float DroneFlightSeconds = 1;
/// Where on the attacker the drone rides.
constexpr glm::vec3 DockOffset{0, 2, 0};

}  // namespace

CORVANE_COMPONENT(StandardAttack_PlayableEvent);
CORVANE_COMPONENT(Barrett_SpecialAttack_PlayableEvent);
CORVANE_COMPONENT(HighDamage_SpecialAttack_PlayableEvent);

void SingleTargetAttack::Describe(Fields<SingleTargetAttack>& f) {
  f.Base<Timeline_PlayableEvent>();
  f("delayCombatText", &SingleTargetAttack::_delayCombatText);
}

void SingleTargetAttack::OnAim() {
  TurnTo(Marks().front(), AimSeconds);
  ChargeUp();
}

void SingleTargetAttack::OpenFire() {
  SideStep(Marks().front().Guard);
  if (!_delayCombatText) Announce(Marks().front().Guard);
}

Routine SingleTargetAttack::Fire() {
  OpenFire();
  co_await FireBurst(Marks().front());
}

void StandardAttack_PlayableEvent::Describe(Fields<StandardAttack_PlayableEvent>& f) {
  f.Base<SingleTargetAttack>();
}

Shared<ShotData> StandardAttack_PlayableEvent::GetShotData() const {
  return StandardShotData::Factory::CreateData_Generic(IsCritical());
}

void StandardAttack_PlayableEvent::OnProjectileImpact(const Impact& impact) {
  ShowHitImpact(impact.Point);
  Flinch(impact.Guard);
  ApplyHealthChange(impact.Guard, impact.IsLastHit);
}

void StandardAttack_PlayableEvent::ImpactEvent() {
  if (DelaysCombatText() && !Ledger().Dodges(Marks().front().Guard)) Announce(Marks().front().Guard);
}

void Barrett_SpecialAttack_PlayableEvent::Describe(Fields<Barrett_SpecialAttack_PlayableEvent>& f) {
  f.Base<SingleTargetAttack>();
}

void HighDamage_SpecialAttack_PlayableEvent::Describe(Fields<HighDamage_SpecialAttack_PlayableEvent>& f) {
  using Self = HighDamage_SpecialAttack_PlayableEvent;
  f.Base<SingleTargetAttack>();
  f("drone", &Self::_drone).Required();
  f("droneAttackHeight", &Self::_droneAttackHeight);
  f("distanceRatio", &Self::_distanceRatio);
}

void HighDamage_SpecialAttack_PlayableEvent::OnAim() {
  SingleTargetAttack::OnAim();
  _dock = Attacker().GetTransform().Position() + DockOffset;
  _drone->SetPosition(_dock);
  _drone->SetActive(true);
  _flight = StartRoutine(MoveDrone(GetDroneAttackPosition(), false));
}

glm::vec3 HighDamage_SpecialAttack_PlayableEvent::GetDroneAttackPosition() const {
  const glm::vec3 between = (Attacker().GetTransform().Position() + Marks().front().Position) / _distanceRatio;
  return {between.x, _droneAttackHeight, between.z};
}

Routine HighDamage_SpecialAttack_PlayableEvent::MoveDrone(glm::vec3 destination, bool docks) {
  const glm::vec3 target = AimPoint(Marks().front());
  // Each frame it covers the share of the rest of the way that the time flown is of the flight, and so slows as it
  // closes in.
  for (float time = 0; time < DroneFlightSeconds; time += Time::Delta()) {
    _drone->SetPosition(engine::Lerp(_drone->Position(), destination, time / DroneFlightSeconds));
    _drone->LookAt(target);
    co_await NextFrame();
  }
  _drone->SetPosition(destination);
  _drone->SetActive(!docks);
}

Routine HighDamage_SpecialAttack_PlayableEvent::Fire() {
  OpenFire();
  for (int shot = 1; shot <= BurstSize(); ++shot) {
    Recoil();
    const Barrel relay{_drone->Position(), _drone->Forward()};
    Launch({.From = NextBarrel(), .Point = relay.Position, .Kind = ImpactKind::Relay});
    ShowMuzzle(relay);
    Launch(ShotAt(Marks().front(), relay, shot == BurstSize()));
    co_await Pace(FireDelay());
  }
}

void HighDamage_SpecialAttack_PlayableEvent::OnHit() {
  _flight.Stop();
  _flight = StartRoutine(MoveDrone(_dock, true));
}

}  // namespace corvane::battle
