#pragma once

#include <glm/vec3.hpp>

namespace corvane::battle {

enum class PathType { Default, Lob, Wave, Null };

namespace ShotPaths {

/// The velocity of a particle on its way to `target`. It heads there level at `speed`; a lob climbs over the first half
/// of `distance` and sinks over the second, and a wave swings up and down. `Null` keeps `velocity`.
glm::vec3 Steer(PathType path, glm::vec3 position, glm::vec3 velocity, glm::vec3 target, float speed, float distance);

}  // namespace ShotPaths

}  // namespace corvane::battle
