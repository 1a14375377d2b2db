#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace corvane::battle {

/// Poses its object, a virtual camera, above the battlefield or on a rectangular rail around it.
class PlacementCameraControl final : public engine::Component {
 public:
  /// `Orbit` leaves the pose as it is.
  enum class Mode { TopDown, Rail, Orbit };

  static void Describe(Fields<PlacementCameraControl>& f);

  /// The rail is entered at the middle of the current side.
  void ChangeState(Mode mode);
  /// One frame's step along the rail, and around its corners.
  void MoveLeft() { Move(1); }
  void MoveRight() { Move(-1); }

 private:
  enum Side { Forward, Left, Back, Right, SideCount };
  static constexpr float Middle = 0.5f;

  void Update() override;
  void Move(float direction);
  void PoseOnRail();

  Mode _mode = Mode::TopDown;
  glm::vec3 _topDownPosition{0};
  glm::vec3 _topDownRotation{0};
  /// Half the length of the rail's sides along x and along z.
  glm::vec2 _railReach{0};
  float _railDistance = 0;
  float _railHeight = 0;
  /// Sides a second.
  float _railMoveSpeed = 1;
  float _railAngle = 0;

  int _side = Forward;
  float _position = Middle;
};

}  // namespace corvane::battle
