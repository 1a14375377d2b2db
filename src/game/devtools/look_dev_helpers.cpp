#include "game/devtools/look_dev_helpers.h"

#include "core/time.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace corvane::devtools {
namespace {

bool HoldsGuard(const Ref<engine::SceneObject>& point) {
  return point && point->ChildCount() > 0 && point->Child(0).Name() != SpawnPointMover::NoGuard;
}

}  // namespace

CORVANE_COMPONENT(FreeMovementCamera);
CORVANE_COMPONENT(CameraController);
CORVANE_COMPONENT(SpawnPointMover);

void FreeMovementCamera::Describe(Fields<FreeMovementCamera>& f) {
  f("moveSpeed", &FreeMovementCamera::_moveSpeed);
  f("rotateSpeed", &FreeMovementCamera::_rotateSpeed);
  f.Operation("InvertCameraRotation", &FreeMovementCamera::InvertCameraRotation);
  f.Operation("ResetFreeCamPos", &FreeMovementCamera::ResetFreeCamPos);
}

void FreeMovementCamera::Start() {
  _startPosition = GetTransform().LocalPosition();
  _startRotation = GetTransform().LocalEulerAngles();
  _currentRot = _startRotation;
}

void FreeMovementCamera::Update() {
  const engine::Input& input = engine::Input::Current();
  engine::Transform& transform = GetTransform();
  const std::array<glm::vec3, 6> directions{transform.Forward(), -transform.Forward(), -transform.Right(),
                                            transform.Right(),   transform.Up(),       -transform.Up()};
  for (std::size_t move = 0; move < _moveKeys.size(); ++move) {
    if (input.IsHeld(_moveKeys[move])) _velocity = directions[move] * _moveSpeed;
    if (input.WasReleased(_moveKeys[move])) _velocity = glm::vec3(0);
  }
  transform.SetLocalPosition(transform.LocalPosition() + _velocity * Time::Delta());

  transform.SetLocalEulerAngles(_currentRot);
  const glm::vec3 angles = transform.LocalEulerAngles();
  if (input.IsHeld(_turnKeys[TurnRight])) _currentRot = {angles.x, angles.y + _rotateSpeed, angles.z};
  if (input.IsHeld(_turnKeys[TurnLeft])) _currentRot = {angles.x, angles.y - _rotateSpeed, angles.z};
  if (input.IsHeld(_turnKeys[TurnUp])) _currentRot = {angles.x + _rotateSpeed * _inverter, angles.y, angles.z};
  if (input.IsHeld(_turnKeys[TurnDown])) _currentRot = {angles.x - _rotateSpeed * _inverter, angles.y, angles.z};
}

void FreeMovementCamera::ResetFreeCamPos() {
  GetTransform().SetLocalPosition(_startPosition);
  _currentRot = _startRotation;
  GetTransform().SetLocalEulerAngles(_startRotation);
  _velocity = glm::vec3(0);
}

void CameraController::Describe(Fields<CameraController>& f) {
  f("start", &CameraController::_start).Required();
  f("overview", &CameraController::_overview).Required();
  f("cm2", &CameraController::_cm2).Required();
  f("cm3", &CameraController::_cm3).Required();
  f.Operation("ToStart", &CameraController::ToStart);
  f.Operation("ToOverview", &CameraController::ToOverview);
  f.Operation("ToCM2", &CameraController::ToCM2);
  f.Operation("ToCM3", &CameraController::ToCM3);
}

void CameraController::Show(const Ref<engine::SceneObject>& shown) {
  for (const Ref<engine::SceneObject>& camera : {_start, _overview, _cm2, _cm3}) camera->SetActive(camera == shown);
}

void SpawnPointMover::Describe(Fields<SpawnPointMover>& f) {
  f("spawnPoint1", &SpawnPointMover::_spawnPoint1).Required();
  f("spawnPoint2", &SpawnPointMover::_spawnPoint2).Required();
}

void SpawnPointMover::Update() {
  const bool first = HoldsGuard(_spawnPoint1);
  const bool second = HoldsGuard(_spawnPoint2);
  if (!first && !second) return;
  glm::vec3 position = GetTransform().LocalPosition();
  position.z = first && second ? 0.0f : first ? 5.0f : -5.0f;
  GetTransform().SetLocalPosition(position);
}

}  // namespace corvane::devtools
