#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/engine_fwd.h"

namespace corvane::battle {

/// Moves an interface object to where the main camera sees a point of the world, and then by `offset` canvas units.
/// A point behind the camera puts it off the screen.
void PlaceOver(engine::RectTransform& rect, glm::vec3 world, glm::vec2 offset);

}  // namespace corvane::battle
