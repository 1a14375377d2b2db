// Scene components for artists: a free camera, a switch between fixed cameras, and the spawn point that follows the
// guards on show. None of them touches the game's services.
#pragma once

#include <array>

#include "engine/render/input_event.h"
#include "engine/scene/component.h"

namespace corvane::devtools {

/// Flies its object with keys: each held move key sets the velocity (a later key in the order wins), a released one
/// stops it, and the turn keys show from the next frame on.
class FreeMovementCamera final : public engine::Component {
 public:
  enum Move { Forward, Back, Left, Right, Upwards, Downwards };
  enum Turn { TurnRight, TurnLeft, TurnUp, TurnDown };

  static void Describe(Fields<FreeMovementCamera>& f);

  void InvertCameraRotation() { _inverter = -_inverter; }
  void ResetFreeCamPos();
  glm::vec3 Velocity() const { return _velocity; }

 private:
  void Start() override;
  void Update() override;

  std::array<engine::Key, 6> _moveKeys{engine::Key::W, engine::Key::S, engine::Key::A,
                                       engine::Key::D, engine::Key::E, engine::Key::Q};
  std::array<engine::Key, 4> _turnKeys{engine::Key::Right, engine::Key::Left, engine::Key::Up, engine::Key::Down};
  float _moveSpeed = 4;
  float _rotateSpeed = 1.5f;
  float _inverter = 1;
  glm::vec3 _startPosition{0};
  glm::vec3 _startRotation{0};
  glm::vec3 _currentRot{0};
  glm::vec3 _velocity{0};
};

/// Shows one of four cameras.
class CameraController final : public engine::Component {
 public:
  static void Describe(Fields<CameraController>& f);

  void ToStart() { Show(_start); }
  void ToOverview() { Show(_overview); }
  void ToCM2() { Show(_cm2); }
  void ToCM3() { Show(_cm3); }

 private:
  void Show(const Ref<engine::SceneObject>& shown);

  Ref<engine::SceneObject> _start;
  Ref<engine::SceneObject> _overview;
  Ref<engine::SceneObject> _cm2;
  Ref<engine::SceneObject> _cm3;
};

/// Moves itself towards the spawn point that holds a guard, or between them when both do.
class SpawnPointMover final : public engine::Component {
 public:
  static constexpr const char* NoGuard = "No Guard(Clone)";

  static void Describe(Fields<SpawnPointMover>& f);

 private:
  void Update() override;

  Ref<engine::SceneObject> _spawnPoint1;
  Ref<engine::SceneObject> _spawnPoint2;
};

}  // namespace corvane::devtools
