/*
 * Moves a camera along four rail sides, or holds it in a fixed view from above. `Move` changes
 * only the side and the position on it; `Update` turns these into a pose, in each frame and at
 * once on a change of mode.
 */
#include "game/battle/flow/formation/placement_camera_control.h"

#include "core/time.h"
#include "engine/scene/component_type.h"

namespace corvane::battle {

CORVANE_COMPONENT(PlacementCameraControl);

void PlacementCameraControl::Describe(Fields<PlacementCameraControl>& f) {
  f("topDownPosition", &PlacementCameraControl::_topDownPosition);
  f("topDownRotation", &PlacementCameraControl::_topDownRotation);
  f("railReach", &PlacementCameraControl::_railReach);
  f("railDistance", &PlacementCameraControl::_railDistance);
  f("railHeight", &PlacementCameraControl::_railHeight);
  f("railMoveSpeed", &PlacementCameraControl::_railMoveSpeed);
  f("railAngle", &PlacementCameraControl::_railAngle);
}

void PlacementCameraControl::ChangeState(Mode mode) {
  // Setting the same mode again keeps the place on the rail; a real change resets the position but
  // not the side.
  if (std::exchange(_mode, mode) != mode) _position = Middle;
  Update();
}

void PlacementCameraControl::Move(float direction) {
  _position += direction * _railMoveSpeed * Time::Delta();
  if (_position >= 0 && _position <= 1) return;
  const bool onwards = _position > 1;
  // Stepping back adds 3 instead of subtracting 1, which keeps the remainder from going negative:
  // from side 0 it gives 3.
  _side = (_side + (onwards ? 1 : SideCount - 1)) % SideCount;
  _position = onwards ? 0 : 1;
}

void PlacementCameraControl::Update() {
  if (_mode == Mode::Rail) PoseOnRail();
  if (_mode != Mode::TopDown) return;
  GetTransform().SetPosition(_topDownPosition);
  GetTransform().SetEulerAngles(_topDownRotation);
}

void PlacementCameraControl::PoseOnRail() {
  const float heading = 360.f * static_cast<float>(_side) / static_cast<float>(SideCount);
  const float reach = _side == Forward || _side == Back ? _railReach.x : _railReach.y;
  // Each side is posed as if it were the first, then turned by 90 degrees a side. Position 0 is at
  // +reach, 0.5 at the centre and 1 at -reach.
  const glm::vec3 onFirstSide(glm::mix(reach, -reach, _position), _railHeight, -_railDistance);
  GetTransform().SetPosition(engine::Euler({0, heading, 0}) * onFirstSide);
  GetTransform().SetEulerAngles({_railAngle, heading, 0});
}

}  // namespace corvane::battle
