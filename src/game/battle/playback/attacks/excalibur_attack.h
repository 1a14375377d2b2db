#pragma once

#include "engine/engine_fwd.h"
#include "game/battle/playback/attacks/playable_event.h"

namespace corvane::battle {

/// Hunts its target: scan lines sweep out beyond it and close in on it frame by frame, a laser sight locks on, and a
/// drone climbs above it and dives. The drone's detonation is the one impact, and comes at the hit marker at the
/// latest.
class Excalibur_SpecialAttack_PlayableEvent final : public Timeline_PlayableEvent {
 public:
  static void Describe(Fields<Excalibur_SpecialAttack_PlayableEvent>& f);

 private:
  void OnAim() override;
  Routine Fire() override;
  void OnHit() override;
  void OnDisable() override;
  void Update() override;

  /// Each scan line's end follows a helper of its own, which moves out to a point about the far side of the target.
  Routine BeginScan(glm::vec3 scanOrigin);
  /// Every line has found the target: the sight holds on it, and then the drone goes.
  Routine TargetSighted();
  Routine AttackTarget();
  /// The helpers close in on the target; a line whose helper has reached it goes out.
  void ScanStep();
  void DroneControl();
  void Detonate();
  /// Ends the scan and the drone's run, and puts out the laser, the drone and the target's mark.
  void StandDown();
  /// Takes the helpers away and puts out every line; with `stopRoutines` the scan's routines end too.
  void ResetScan(bool stopRoutines);
  void ResetLineRenderer(engine::LineRenderer& line) const;
  void LaserDotSight() const;
  glm::vec3 Emitter() const;
  glm::vec3 AimingPoint() const;

  Ref<engine::LineRenderer> _laser;
  std::vector<Ref<engine::LineRenderer>> _laserScanLines;
  Ref<engine::Transform> _drone;
  Ref<engine::Transform> _targetMarker;
  float _targetMarkerStartSize = 2;
  float _targetMarkerEndSize = 1;
  /// How near the target's feet the drone goes off.
  float _detonationRange = 6;

  std::vector<glm::vec3> _scanPoints;
  std::vector<Ref<engine::Transform>> _scanHelpers;
  bool _scanInProgress = false;
  bool _attackInProgress = false;
  bool _droneInPosition = false;
  /// The drone's flight clock.
  float _timer = 0;
  RoutineHandle _scan;
  RoutineHandle _sighted;
  RoutineHandle _attack;
  bool _hasDetonated = false;
};

}  // namespace corvane::battle
