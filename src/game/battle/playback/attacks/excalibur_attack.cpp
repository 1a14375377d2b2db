#include "game/battle/playback/attacks/excalibur_attack.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/line_renderer.h"
#include "engine/scene/component_type.h"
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
  _hunt = StartRoutine(Hunt());
}

Routine Excalibur_SpecialAttack_PlayableEvent::Fire() {
  Recoil();
  co_return;
}

void Excalibur_SpecialAttack_PlayableEvent::OnHit() {
  _hunt.Stop();
  Detonate();
}

glm::vec3 Excalibur_SpecialAttack_PlayableEvent::Emitter() const {
  return Attacker().StandardAttackSpawnPositions.at(0)->GetTransform().Position();
}

Routine Excalibur_SpecialAttack_PlayableEvent::Hunt() {
  co_await BeginScan();
  _laser->Points = {Emitter(), AimPoint(Marks().front())};
  co_await Delay(LockOnSeconds);
  _laser->Points.clear();
  co_await Delay(LaunchSeconds);
  co_await FlyDrone();
}

Routine Excalibur_SpecialAttack_PlayableEvent::BeginScan() {
  const glm::vec3 target = AimPoint(Marks().front());
  // On the way from here through the target, that far beyond it.
  const glm::vec3 here = GetTransform().Position();
  const glm::vec3 beyond = here + engine::Normalized(Marks().front().Position - here) *
                                      (glm::distance(here, Marks().front().Position) + ScanOvershoot);
  _targetMarker->SetPosition(Marks().front().Position + MarkerLift);
  _targetMarker->SetLocalScale(glm::vec3(_targetMarkerStartSize));
  _targetMarker->SetActive(true);

  // Each line starts at a point of its own around the far side of the target, one after another, and is pulled in
  // towards the target's middle frame by frame until it is close enough.
  struct Scan {
    glm::vec3 Point{0};
    double ShowsAt = 0;
    bool IsDone = false;
  };
  std::vector<Scan> scans;
  double nextStart = Time::Elapsed();
  float markerSize = _targetMarkerStartSize;
  while (true) {
    if (scans.size() < _laserScanLines.size() && Time::Elapsed() >= nextStart) {
      const glm::vec3 point = beyond + RandomPointWithin(ScanRadius);
      nextStart = Time::Elapsed() + AttackDice().Range(LeastLineDelay, MostLineDelay);
      scans.push_back({point, nextStart});
    }
    const float step = Time::Delta();
    bool allDone = scans.size() == _laserScanLines.size();
    for (size_t line = 0; line < scans.size(); ++line) {
      Scan& scan = scans[line];
      if (!scan.IsDone && glm::distance(scan.Point, target) <= ScanDone) {
        scan.IsDone = true;
        _laserScanLines[line]->Points.clear();
      }
      if (scan.IsDone) continue;
      allDone = false;
      scan.Point = engine::Lerp(scan.Point, target, ScanPull * step);
      if (Time::Elapsed() >= scan.ShowsAt) _laserScanLines[line]->Points = {Emitter(), scan.Point};
    }
    markerSize += (_targetMarkerEndSize - markerSize) * step;
    _targetMarker->SetLocalScale(glm::vec3(markerSize));
    if (allDone) break;
    co_await NextFrame();
  }
  for (const auto& line : _laserScanLines) line->Points.clear();
}

Routine Excalibur_SpecialAttack_PlayableEvent::FlyDrone() {
  const glm::vec3 start = Emitter();
  const glm::vec3 ground = Marks().front().Position;
  const glm::vec3 above = ground + engine::WorldUp * ClimbHeight;
  _targetMarker->SetActive(false);
  _drone->SetPosition(start);
  _drone->SetActive(true);

  // It climbs towards the point above the target and, once it is nearly over it, drops straight onto it.
  bool isOverhead = false;
  for (float timer = 0;; timer += Time::Delta()) {
    glm::vec3 now = engine::Lerp(start, above, timer * DronePace);
    isOverhead = isOverhead || AcrossTheGround(now, ground) <= DiveDistance;
    if (isOverhead) now = engine::Lerp(start, ground, timer * DronePace);
    _drone->SetPosition(now);
    if (glm::distance(now, ground) <= _detonationRange) {
      Detonate();
      co_return;
    }
    co_await NextFrame();
  }
}

void Excalibur_SpecialAttack_PlayableEvent::Detonate() {
  if (std::exchange(_hasDetonated, true)) return;
  ResetScan();
  const Shot shot = ShotAt(Marks().front(), {Emitter()}, true);
  Evade(shot.Guard);
  OnProjectileImpact({shot.Kind, shot.Guard, shot.Point, true});
}

void Excalibur_SpecialAttack_PlayableEvent::ResetScan() {
  _laser->Points.clear();
  for (const auto& line : _laserScanLines) line->Points.clear();
  _drone->SetActive(false);
  _targetMarker->SetActive(false);
}

}  // namespace corvane::battle
