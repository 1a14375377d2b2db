#include "game/battle/playback/effects/laser_effects.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

glm::vec3 BarrelOf(const GuardObject& guard) {
  return guard.StandardAttackSpawnPositions.at(0)->GetTransform().Position();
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
}

Routine TravelingLaserEffect::PlayParticles() {
  if (Targets.empty() || !Targets.front() || !Guard) co_return;
  const auto line = GetComponent<engine::LineRenderer>();
  const glm::vec3 start = BarrelOf(*Guard);
  const glm::vec3 goal = Targets.front()->Position();
  const float distance = glm::distance(start, goal);

  for (Timer = 0; Timer < Duration && _speed * Timer - _length < distance; Timer += Time::Delta()) {
    const float head = _speed * Timer;
    line->Points = {engine::MoveTowards(start, goal, head),
                    engine::MoveTowards(start, goal, std::max(0.f, head - _length))};
    co_await NextFrame();
  }
  line->Points.clear();
}

}  // namespace corvane::battle
