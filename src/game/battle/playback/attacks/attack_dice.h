#pragma once

#include <glm/vec3.hpp>

#include "core/random.h"

namespace corvane::battle {

/// For what attacks only show: it never touches an outcome.
Random& AttackDice();
glm::vec3 RandomPointWithin(float radius);

}  // namespace corvane::battle
