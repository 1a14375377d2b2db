#pragma once

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace corvane::engine {

/// Moves its object on game time by a velocity that gravity pulls down. It collides with nothing.
///
/// Template fields: velocity, gravity.
class GravityBody final : public Component {
 public:
  static constexpr glm::vec3 Gravity{0, -9.81f, 0};

  static void Describe(Fields<GravityBody>& f);

  /// Metres a second, in the world.
  glm::vec3 Velocity{0};
  bool UseGravity = true;

 private:
  void Update() override;
};

}  // namespace corvane::engine
