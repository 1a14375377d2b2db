// Scene components for artists: a free camera, switches between cameras and lighting rigs, guard models and charge
// effects to swap, a timeline to scrub, and random squads on a battle field. None of them touches the game's services.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/random.h"
#include "engine/engine_fwd.h"
#include "engine/render/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/guards/hangar/lighting_types.h"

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

/// Switches between the free camera and the track camera; the alert shows while the free one is on.
class FreeCamTrackCamSwapper final : public engine::Component {
 public:
  static void Describe(Fields<FreeCamTrackCamSwapper>& f);

  void SwapCamera() { _freeCamOn = !_freeCamOn; }
  bool FreeCamOn() const { return _freeCamOn; }

 private:
  void Start() override;
  void Update() override;

  Ref<engine::SceneObject> _freeCam;
  Ref<engine::SceneObject> _trackCam;
  Ref<engine::SceneObject> _alertText;
  bool _freeCamOn = false;
};

/// Shows the charge effect of the level chosen in its dropdown: none at level 0, else the template of that level.
class KelmarChargeSwapper final : public engine::Component {
 public:
  static void Describe(Fields<KelmarChargeSwapper>& f);

  void KelmarChargeSwap();
  const Ref<engine::SceneObject>& Shown() const { return _shown; }

 private:
  std::vector<engine::Template> _charges;
  Ref<engine::Dropdown> _levelDropdown;
  Ref<engine::SceneObject> _shown;
  int _level = 0;
};

/// Fills a battle field with two random squads of guard models, at start and at every press.
class BattleScene_LookDev_Helper final : public engine::Component {
 public:
  static void Describe(Fields<BattleScene_LookDev_Helper>& f);

  void CreateRandomSquads_Button();
  const std::vector<Ref<engine::SceneObject>>& PlayerSquad() const { return _playerSquad; }
  const std::vector<Ref<engine::SceneObject>>& EnemySquad() const { return _enemySquad; }

 private:
  void Start() override;
  void CreateSquads();
  std::vector<Ref<engine::SceneObject>> Place(const std::vector<Ref<engine::SceneObject>>& slots);

  std::vector<engine::Template> _guards;
  Ref<engine::SceneObject> _playerSlotHolder;
  Ref<engine::SceneObject> _enemySlotHolder;
  int _squadSize = 3;
  std::vector<Ref<engine::SceneObject>> _playerSlots;
  std::vector<Ref<engine::SceneObject>> _enemySlots;
  std::vector<Ref<engine::SceneObject>> _playerSquad;
  std::vector<Ref<engine::SceneObject>> _enemySquad;
  Random _random;
};

/// Picks the lighting rig and the guard model on each of two spawn points from dropdowns.
class VisualSettingsController final : public engine::Component {
 public:
  static void Describe(Fields<VisualSettingsController>& f);

  void ChangeGuard() { Spawn(_spawnPoint1, _guardDropdown1); }
  void ChangeGuard2() { Spawn(_spawnPoint2, _guardDropdown2); }

 private:
  void Start() override;
  void Update() override;
  void Spawn(const Ref<engine::SceneObject>& point, const Ref<engine::Dropdown>& choice);

  Ref<guards::LightingTypes> _rigs;
  std::vector<engine::Template> _guards;
  std::vector<std::string> _names;
  Ref<engine::SceneObject> _spawnPoint1;
  Ref<engine::SceneObject> _spawnPoint2;
  Ref<engine::Dropdown> _lightingDropdown;
  Ref<engine::Dropdown> _guardDropdown1;
  Ref<engine::Dropdown> _guardDropdown2;
};

/// Scrubs a timeline: a slider for its time, one for its speed, and a dropdown of evenly spaced points to jump to.
class timelineTimeSlider final : public engine::Component {
 public:
  static void Describe(Fields<timelineTimeSlider>& f);

  void UpdateCameraPositionOnTrack();
  void UpdateCameraSpeed();
  void PauseTrackCamera();
  void JumpToTrackPoint();

 private:
  void Start() override;
  void Update() override;

  Ref<engine::Timeline> _timeline;
  Ref<engine::Slider> _positionSlider;
  Ref<engine::Slider> _speedSlider;
  Ref<engine::Dropdown> _jumpDropdown;
  float _speed = 0;
};

/// Plays any clip of the first animator among its children, chosen from a dropdown.
class childAnimatorSwapper final : public engine::Component {
 public:
  static void Describe(Fields<childAnimatorSwapper>& f);

  void PlayAnimation();

 private:
  void Update() override;

  Ref<engine::Dropdown> _clipDropdown;
  Ref<engine::Animator> _animator;
  std::vector<std::string> _clipNames;
};

/// The name an object made from this template takes.
std::string CloneName(const engine::Template& source);

}  // namespace corvane::devtools
