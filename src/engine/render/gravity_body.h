#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace corvane::engine {

/// Moves its object on game time by a velocity that gravity pulls down. It collides with nothing.
///
/// Template fields: velocity, gravity, gravityScale.
class GravityBody final : public Component {
 public:
  static constexpr glm::vec3 Gravity{0, -9.81f, 0};

  static void Describe(Fields<GravityBody>& f);

  /// Metres a second, in the world.
  glm::vec3 Velocity{0};
  bool UseGravity = true;
  /// How many times the world's gravity pulls on it.
  float GravityScale = 1;

  /// The pull on it, in metres a second each second.
  glm::vec3 Acceleration() const { return UseGravity ? Gravity * GravityScale : glm::vec3(0); }

 private:
  void Update() override;
};

}  // namespace corvane::engine
