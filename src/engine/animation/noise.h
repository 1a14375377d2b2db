#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace corvane::engine {

/// Smooth noise in -1..1 with about one swing a unit, and 0 at every whole number. The same arguments always give the
/// same value; each `channel` is a pattern of its own.
float Noise(float position, uint32_t channel);

/// Three independent channels, from `channel` on.
glm::vec3 Noise3(float position, uint32_t channel);

/// Cloudy noise over a plane, in 0..1.
float CloudNoise(glm::vec2 position);

}  // namespace corvane::engine
