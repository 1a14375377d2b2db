/*
 * Works out where content goes along one axis, when a finger pulls it and after release. Overshoot
 * measures the part of an offset beyond 0 to Range; Resist compresses that part, and Coast springs
 * it back or lets the content glide. Nothing is kept between calls, so the caller holds the offset
 * and the velocity.
 */
#include "engine/ui/scroll_physics.h"

#include <algorithm>
#include <cmath>

namespace corvane::engine {
namespace {

constexpr float Friction = 2.4f;    // Of the glide, per second.
constexpr float Stiffness = 18.0f;  // Of the critically damped spring, per second.
constexpr float Give = 0.55f;       // How much of a small pull past the end the content follows.
constexpr float RestSpeed = 8.0f;
constexpr float RestDistance = 0.25f;

}  // namespace

float ScrollPhysics::Overshoot(float offset) const {
  return Movement == ScrollMovement::Unrestricted ? 0 : offset - std::clamp(offset, 0.0f, Range);
}

float ScrollPhysics::Resist(float offset) const {
  const float over = Overshoot(offset);
  if (Movement == ScrollMovement::Clamped || ViewSize <= 0) return offset - over;
  // The excess nears ViewSize but stays below it: in a view of 400, a pull of 100 past the end
  // shows as 55 / (55 / 400 + 1), about 48.
  return offset - over + over * Give / (std::abs(over) * Give / ViewSize + 1);
}

void ScrollPhysics::Coast(float& offset, float& velocity, float seconds) const {
  const float over = Overshoot(offset);
  if (over != 0 && Movement == ScrollMovement::Elastic) {
    const float decay = std::exp(-Stiffness * seconds);
    const float drift = (velocity + Stiffness * over) * seconds;
    const float left = (over + drift) * decay;
    // A change of sign means that the spring has crossed the end, so the content stops there.
    const bool rests = std::abs(left) < RestDistance || left * over < 0;
    offset = std::clamp(offset, 0.0f, Range) + (rests ? 0 : left);
    velocity = rests ? 0 : (velocity - Stiffness * drift) * decay;
    return;
  }
  const float decay = std::exp(-Friction * seconds);
  // This is the integral of the decaying speed, so long and short frames follow the same curve.
  offset += velocity * (1 - decay) / Friction;
  velocity = std::abs(velocity) < RestSpeed ? 0 : velocity * decay;
  if (Movement == ScrollMovement::Clamped && Overshoot(offset) != 0) {
    offset = std::clamp(offset, 0.0f, Range);
    velocity = 0;
  }
}

}  // namespace corvane::engine
