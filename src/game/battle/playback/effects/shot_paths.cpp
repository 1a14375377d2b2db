/*
 * Works out a velocity from where the particle is now: `speed` across the x-z plane plus a climb
 * set by the path, unless the path is `Null`.
 */
#include "game/battle/playback/effects/shot_paths.h"

#include <cmath>

namespace corvane::battle::ShotPaths {

glm::vec3 Steer(PathType path, glm::vec3 position, glm::vec3 velocity, glm::vec3 target, float speed, float distance) {
  if (path == PathType::Null) return velocity;

  const glm::vec3 way = target - position;
  float climb = 0;
  if (path == PathType::Lob && distance > 0) {
    // With 0.75 left the climb is sin(0.75), about 0.68 upwards; with 0.25 left it is sin(-0.75),
    // as much downwards.
    const float left = std::abs(way.x) / distance;
    climb = std::sin(left < 0.5f ? left - 1 : left);
  } else if (path == PathType::Wave && velocity.x != 0) {
    climb = std::sin(way.x / velocity.x * speed);
  }
  const float heading = std::atan2(way.z, way.x);
  return glm::vec3(std::cos(heading), climb, std::sin(heading)) * speed;
}

}  // namespace corvane::battle::ShotPaths
