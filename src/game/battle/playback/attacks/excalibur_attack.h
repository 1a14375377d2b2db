#pragma once

#include "game/battle/playback/attacks/playable_event.h"

namespace corvane::engine {
class LineRenderer;
}

namespace corvane::battle {

/// Hunts its target: scan lines close in on it, a laser sight locks on, and a drone climbs above it and dives. The
/// drone's detonation is the one impact, and comes at the hit marker at the latest.
class Excalibur_SpecialAttack_PlayableEvent final : public Timeline_PlayableEvent {
 public:
  static void Describe(Fields<Excalibur_SpecialAttack_PlayableEvent>& f);

 private:
  void OnAim() override;
  Routine Fire() override;
  void OnHit() override;
  void OnDisable() override { ResetScan(); }

  Routine Hunt();
  Routine BeginScan();
  Routine FlyDrone();
  void Detonate();
  void ResetScan();
  glm::vec3 Emitter() const;

  Ref<engine::LineRenderer> _laser;
  std::vector<Ref<engine::LineRenderer>> _laserScanLines;
  Ref<engine::Transform> _drone;
  Ref<engine::Transform> _targetMarker;
  float _targetMarkerStartSize = 2;
  float _targetMarkerEndSize = 1;
  /// How near the target's feet the drone goes off.
  float _detonationRange = 6;

  RoutineHandle _hunt;
  bool _hasDetonated = false;
};

}  // namespace corvane::battle
