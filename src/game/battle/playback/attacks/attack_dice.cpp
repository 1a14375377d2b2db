/*
 * Keeps one random source that all callers share, and scales random points of the unit sphere to a
 * radius.
 */
#include "game/battle/playback/attacks/attack_dice.h"

#include "core/statics.h"
#include "engine/render/maths.h"

namespace corvane::battle {
namespace {

Static<Random> dice;

}  // namespace

Random& AttackDice() {
  return *dice;
}

glm::vec3 RandomPointWithin(float radius) {
  // Braces fix the order of the three draws, left to right.
  const glm::vec3 draws{dice->Value(), dice->Value(), dice->Value()};
  return engine::PointInUnitSphere(draws.x, draws.y, draws.z) * radius;
}

}  // namespace corvane::battle
