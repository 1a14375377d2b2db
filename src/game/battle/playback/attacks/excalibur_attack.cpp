#include "game/battle/playback/attacks/excalibur_attack.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/line_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/attack_dice.h"

namespace corvane::battle {
namespace {

constexpr float AimSeconds = 0.3f;
/// The scan starts this far beyond the target, and this widely spread.
constexpr float ScanOvershoot = 2;
constexpr float ScanRadius = 5;
/// The share of the scan by which its last line is switched on.
constexpr float ScanStagger = 0.4f;
constexpr float LockOnSeconds = 0.2f;
constexpr float DiveHeight = 8;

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
  f("scanTime", &Self::_scanTime);
  f("flightTime", &Self::_flightTime);
}

void Excalibur_SpecialAttack_PlayableEvent::OnAim() {
  TurnTo(Marks().front(), AimSeconds);
  ChargeUp();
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
  co_await FlyDrone();
  Detonate();
}

Routine Excalibur_SpecialAttack_PlayableEvent::BeginScan() {
  const glm::vec3 target = AimPoint(Marks().front());
  const glm::vec3 beyond = target + engine::Normalized(target - Emitter()) * ScanOvershoot;
  std::vector<glm::vec3> scanPoints(_laserScanLines.size());
  for (glm::vec3& point : scanPoints) {
    point = beyond + RandomPointWithin(ScanRadius);
    point.y = std::abs(point.y);
  }
  _targetMarker->SetPosition(target);
  _targetMarker->SetActive(true);

  for (float time = 0; time < _scanTime; time += Time::Delta()) {
    const float share = time / _scanTime;
    for (size_t line = 0; line < scanPoints.size(); ++line) {
      const float start = ScanStagger * static_cast<float>(line) / static_cast<float>(scanPoints.size());
      if (share < start) break;
      _laserScanLines[line]->Points = {Emitter(), engine::Lerp(scanPoints[line], target, share * share * share)};
    }
    _targetMarker->SetLocalScale(glm::vec3(engine::Lerp(_targetMarkerStartSize, _targetMarkerEndSize, share)));
    co_await NextFrame();
  }
  for (const auto& line : _laserScanLines) line->Points.clear();
}

Routine Excalibur_SpecialAttack_PlayableEvent::FlyDrone() {
  const Shot shot = ShotAt(Marks().front(), {Emitter()}, true);
  const glm::vec3 start = shot.From.Position;
  const glm::vec3 above = shot.Point + engine::WorldUp * DiveHeight;
  const auto pointAt = [&](float share) {
    return engine::Lerp(engine::Lerp(start, above, share), engine::Lerp(above, shot.Point, share), share);
  };
  ShowMuzzle({start, engine::Normalized(above - start)});
  _drone->SetPosition(start);
  _drone->SetActive(true);
  Evade(shot.Guard);

  for (float time = 0; time < _flightTime; time += Time::Delta()) {
    const float share = time / _flightTime;
    if (Time::Delta() > 0) _drone->LookAt(pointAt(share));
    _drone->SetPosition(pointAt(share));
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
