#include "game/battle/playback/effects/laser_effects.h"

#include <algorithm>
#include <limits>

#include "core/time.h"
#include "core/waits.h"
#include "engine/render/maths.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

glm::vec3 BarrelOf(const GuardObject& guard) {
  return guard.StandardAttackSpawnPositions.at(0)->GetTransform().Position();
}

float AcrossTheGround(glm::vec3 from, glm::vec3 to) {
  return glm::distance(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z));
}

}  // namespace

CORVANE_COMPONENT(LaserEffect);
CORVANE_COMPONENT(TravelingLaserEffect);

void LaserEffect::Describe(Fields<LaserEffect>& f) {
  f.Base<KelmarEffect>();
}

Routine LaserEffect::PlayParticles() {
  const auto line = GetComponent<engine::LineRenderer>();
  // Each target holds the sight for the whole duration, even once it is gone: the effects after it keep their time.
  for (const Ref<engine::Transform>& target : std::vector(Targets)) {
    for (Timer = 0; Timer < Duration && Guard; Timer += Time::Delta()) {
      if (target) line->Points = {BarrelOf(*Guard), target->Position()};
      co_await NextFrame();
    }
  }
  line->Points.clear();
}

void TravelingLaserEffect::Describe(Fields<TravelingLaserEffect>& f) {
  f.Base<KelmarEffect>();
  f("speed", &TravelingLaserEffect::_speed);
  f("length", &TravelingLaserEffect::_length);
  f("impactDistance", &TravelingLaserEffect::_impactDistance);
}

Routine TravelingLaserEffect::PlayParticles() {
  Timer = 0;
  if (Targets.empty() || !Targets.front() || !Guard) co_return;
  const auto line = GetComponent<engine::LineRenderer>();
  const glm::vec3 start = BarrelOf(*Guard);
  line->Points = {start, start};
  const Ref<engine::Transform> target = Targets.front();
  const glm::vec3 own = GetTransform().Position();
  // Over the ground from here; an effect that stands on its target has arrived at once.
  const float distance = std::max(AcrossTheGround(own, target->Position()), std::numeric_limits<float>::epsilon());
  const glm::vec3 back = engine::Normalized(start - target->Position());
  bool headStopped = false;

  while (Timer < Duration) {
    Timer += Time::Delta();
    if (target) {
      const glm::vec3 goal = target->Position();
      // Not held at the target: a head that passes it between two frames runs on beyond it.
      const glm::vec3 reached = engine::LerpUnclamped(start, goal, _speed * Timer / distance);
      if (!headStopped) {
        line->Points[0] = {reached.x, own.y, reached.z};
        headStopped = AcrossTheGround(line->Points[0], goal) < _impactDistance;
      }
      if (AcrossTheGround(reached, line->Points[1]) > _length)
        line->Points[1] = glm::vec3(reached.x, start.y, reached.z) + back * _length;
      if (headStopped && AcrossTheGround(line->Points[1], goal) < _impactDistance) break;
    }
    co_await NextFrame();
  }
  line->Points.clear();
}

}  // namespace corvane::battle
