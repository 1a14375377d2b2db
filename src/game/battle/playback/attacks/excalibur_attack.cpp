#include "game/battle/playback/attacks/excalibur_attack.h"

#include <fmt/format.h>

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/line_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/attack_dice.h"

namespace corvane::battle {
namespace {

/// The scan starts this far beyond the target, and this widely spread.
constexpr float ScanOvershoot = 5;
/// The marker lies just over the target's feet.
constexpr glm::vec3 MarkerLift{0, 0.25f, 0};
constexpr float ScanRadius = 8;
/// The pause after each scan line's start is drawn, before its line shows.
constexpr float LeastLineDelay = 0.1f;
constexpr float MostLineDelay = 0.2f;
/// Each second a scan line covers this multiple of its way left to the target; it is done this near.
constexpr float ScanPull = 2;
constexpr float ScanDone = 0.5f;
/// The laser sight holds before the drone goes, and the drone takes as long again to show.
constexpr float LockOnSeconds = 0.1f;
constexpr float LaunchSeconds = 0.1f;
/// The drone climbs towards a point this high above the target, and dives once it is this near it across the ground.
constexpr float ClimbHeight = 6;
constexpr float DiveDistance = 4;
/// The drone's clock runs this many times as fast as the game's.
constexpr float DronePace = 3;

float AcrossTheGround(glm::vec3 from, glm::vec3 to) {
  return glm::distance(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z));
}

}  // namespace

CORVANE_COMPONENT(Excalibur_SpecialAttack_PlayableEvent);

void Excalibur_SpecialAttack_PlayableEvent::Describe(Fields<Excalibur_SpecialAttack_PlayableEvent>& f) {
  using Self = Excalibur_SpecialAttack_PlayableEvent;
  f.Base<Timeline_PlayableEvent>();
  f("laser", &Self::_laser).Required();
  f("laserScanLines", &Self::_laserScanLines);
  f("drone", &Self::_drone).Required();
  f("targetMarker", &Self::_targetMarker).Required();
  f("targetMarkerStartSize", &Self::_targetMarkerStartSize);
  f("targetMarkerEndSize", &Self::_targetMarkerEndSize);
  f("detonationRange", &Self::_detonationRange);
}

void Excalibur_SpecialAttack_PlayableEvent::OnAim() {
  // It neither turns nor charges: its lasers do the aiming.
  _hasDetonated = false;
  _attackInProgress = false;
  _droneInPosition = false;
  ResetScan(true);
  ResetLineRenderer(*_laser);
  _drone->SetActive(false);
  for (const auto& line : _laserScanLines) line->Points = {Emitter(), GetTransform().Position()};

  // On the way from here through the target, that far beyond it.
  const glm::vec3 here = GetTransform().Position();
  const glm::vec3 target = Marks().front().Position;
  const glm::vec3 scanOrigin = here + engine::Normalized(target - here) * (glm::distance(here, target) + ScanOvershoot);
  for (const auto& line : _laserScanLines) line->SetEnabled(true);
  _scanInProgress = true;
  _targetMarker->SetPosition(target + MarkerLift);
  _targetMarker->SetLocalScale(glm::vec3(_targetMarkerStartSize));
  _targetMarker->SetActive(true);
  if (_scanPoints.empty()) _scan = StartRoutine(BeginScan(scanOrigin));
}

Routine Excalibur_SpecialAttack_PlayableEvent::Fire() {
  Recoil();
  co_return;
}

void Excalibur_SpecialAttack_PlayableEvent::OnHit() {
  Detonate();
}

void Excalibur_SpecialAttack_PlayableEvent::OnDisable() {
  StandDown();
}

glm::vec3 Excalibur_SpecialAttack_PlayableEvent::Emitter() const {
  return Attacker().StandardAttackSpawnPositions.at(0)->GetTransform().Position();
}

glm::vec3 Excalibur_SpecialAttack_PlayableEvent::AimingPoint() const {
  return AimPoint(Marks().front());
}

Routine Excalibur_SpecialAttack_PlayableEvent::BeginScan(glm::vec3 scanOrigin) {
  const glm::vec3 start = Emitter();
  for (size_t line = 0; line < _laserScanLines.size(); ++line) {
    engine::SceneObject& helper = engine::SceneObject::Create(fmt::format("scanHelper{}", line), Node());
    helper.GetTransform().SetPosition(start);
    _scanHelpers.emplace_back(helper.GetTransform());
  }
  for (size_t line = 0; line < _laserScanLines.size(); ++line) {
    _scanPoints.push_back(scanOrigin + RandomPointWithin(ScanRadius));
    // The scan may have found the target and taken its helpers away meanwhile.
    if (line >= _scanHelpers.size() || !_scanHelpers[line]) co_return;
    _scanHelpers[line]->SetPosition(_scanPoints.back());
    co_await Delay(AttackDice().Range(LeastLineDelay, MostLineDelay));
    if (line >= _scanHelpers.size() || !_scanHelpers[line]) co_return;
    _laserScanLines[line]->Points = {start, _scanHelpers[line]->Position()};
  }
}

void Excalibur_SpecialAttack_PlayableEvent::Update() {
  ScanStep();
  DroneControl();
}

void Excalibur_SpecialAttack_PlayableEvent::ScanStep() {
  const float step = Time::Delta();
  if (_scanInProgress) {
    const glm::vec3 aim = AimingPoint();
    bool allDone = true;
    for (size_t line = 0; line < _laserScanLines.size(); ++line) {
      engine::LineRenderer& renderer = *_laserScanLines[line];
      const Ref<engine::Transform> helper = line < _scanHelpers.size() ? _scanHelpers[line] : nullptr;
      if (!renderer.IsEnabled() || !helper) {
        allDone = allDone && !renderer.IsEnabled();
        continue;
      }
      if (glm::distance(helper->Position(), aim) <= ScanDone) {
        renderer.SetEnabled(false);
        continue;
      }
      allDone = false;
      helper->SetPosition(engine::Lerp(helper->Position(), aim, ScanPull * step));
      if (renderer.Points.size() == 2) renderer.Points[1] = helper->Position();
    }
    if (allDone) {
      _scanInProgress = false;
      _sighted = StartRoutine(TargetSighted());
      _attackInProgress = true;
      ResetScan(false);
      LaserDotSight();
    }
  }
  if (_targetMarker->Node().ActiveSelf()) {
    const float size = _targetMarker->LocalScale().x;
    _targetMarker->SetLocalScale(glm::vec3(size + (_targetMarkerEndSize - size) * step));
  }
}

Routine Excalibur_SpecialAttack_PlayableEvent::TargetSighted() {
  if (_attackInProgress) co_await NextFrame();
  LaserDotSight();
  co_await Delay(LockOnSeconds);
  if (_scanInProgress) co_return;
  _attack = StartRoutine(AttackTarget());
  ResetLineRenderer(*_laser);
}

Routine Excalibur_SpecialAttack_PlayableEvent::AttackTarget() {
  co_await Delay(LaunchSeconds);
  ResetScan(true);
  _attackInProgress = true;
  _scanInProgress = false;
  _droneInPosition = false;
  _drone->SetPosition(Emitter());
  _drone->SetActive(true);
  _timer = 0;
  ResetLineRenderer(*_laser);
  _targetMarker->SetActive(false);
}

void Excalibur_SpecialAttack_PlayableEvent::DroneControl() {
  if (!_drone->Node().ActiveSelf()) return;
  const glm::vec3 start = Emitter();
  const glm::vec3 ground = Marks().front().Position;
  // It climbs towards the point above the target and, once it is nearly over it, drops straight onto it: its clock
  // runs on, so the dive starts from where the climb has come.
  if (_attackInProgress && !_droneInPosition) {
    _drone->SetPosition(engine::Lerp(start, ground + engine::WorldUp * ClimbHeight, _timer * DronePace));
    _droneInPosition = AcrossTheGround(_drone->Position(), ground) <= DiveDistance;
  }
  if (_attackInProgress && _droneInPosition) _drone->SetPosition(engine::Lerp(start, ground, _timer * DronePace));
  if (glm::distance(_drone->Position(), ground) <= _detonationRange) Detonate();
  _timer += Time::Delta();
}

void Excalibur_SpecialAttack_PlayableEvent::Detonate() {
  if (std::exchange(_hasDetonated, true)) return;
  StandDown();
  const Shot shot = ShotAt(Marks().front(), {Emitter()}, true);
  Evade(shot.Guard);
  OnProjectileImpact({shot.Kind, shot.Guard, shot.Point, true});
}

void Excalibur_SpecialAttack_PlayableEvent::StandDown() {
  ResetScan(true);
  _attack.Stop();
  ResetLineRenderer(*_laser);
  _drone->SetActive(false);
  _targetMarker->SetActive(false);
}

void Excalibur_SpecialAttack_PlayableEvent::ResetScan(bool stopRoutines) {
  if (stopRoutines) {
    _scan.Stop();
    _sighted.Stop();
  }
  _scanPoints.clear();
  for (const Ref<engine::Transform>& helper : std::exchange(_scanHelpers, {})) {
    if (helper) helper->Node().Destroy();
  }
  for (const auto& line : _laserScanLines) ResetLineRenderer(*line);
}

void Excalibur_SpecialAttack_PlayableEvent::ResetLineRenderer(engine::LineRenderer& line) const {
  line.SetEnabled(false);
  line.Points = {GetTransform().Position(), GetTransform().Position()};
}

void Excalibur_SpecialAttack_PlayableEvent::LaserDotSight() const {
  _laser->SetEnabled(true);
  _laser->Points = {Emitter(), AimingPoint()};
}

}  // namespace corvane::battle
