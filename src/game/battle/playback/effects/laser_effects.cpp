#include "game/battle/playback/effects/laser_effects.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/guard_object.h"

namespace corvane::battle {
namespace {

/// Closer than this on the ground, a bolt has arrived.
constexpr float ArrivalDistance = 0.5f;

glm::vec2 XZ(glm::vec3 point) {
  return {point.x, point.z};
}

glm::vec3 BarrelOf(const GuardObject& guard) {
  return guard.StandardAttackSpawnPositions.at(0)->GetTransform().Position();
}

}  // namespace

CORVANE_COMPONENT(LaserEffect);
CORVANE_COMPONENT(TestEffect);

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

void TestEffect::Describe(Fields<TestEffect>& f) {
  f.Base<KelmarEffect>();
  f("speed", &TestEffect::_speed);
  f("sinFrequency", &TestEffect::_sinFrequency);
  f("sinMod", &TestEffect::_sinMod);
  f("sinOffset", &TestEffect::_sinOffset);
}

void TestEffect::SetTarget(std::vector<Ref<engine::Transform>> targets) {
  targets.resize(std::min<std::size_t>(targets.size(), 1));
  Targets = std::move(targets);
}

Routine TestEffect::PlayParticles() {
  Timer = 0;
  if (!Guard) co_return;
  const Ref<engine::Transform> target = Targets.empty() ? nullptr : Targets.front();
  const glm::vec3 start = BarrelOf(*Guard);
  GetTransform().SetPosition(start);
  // It was somewhere else a moment ago, and its streak would show the way from there.
  for (const auto& trail : GetComponentsInChildren<engine::TrailRenderer>()) trail->Clear();
  const float distance = target ? glm::distance(XZ(target->Position()), XZ(start)) : 0;

  while (Timer < Duration && !IsFinished()) {
    co_await EndOfFrame();
    Timer += Time::Delta();
    if (!target) continue;
    const glm::vec2 goal = XZ(target->Position());
    const float share = distance > 0 ? std::min(_speed * Timer / distance, 1.f) : 1;
    const glm::vec2 ground = glm::mix(XZ(start), goal, share);
    const float travelled = distance > 0 ? glm::distance(ground, XZ(start)) / distance : 1;
    const float height = start.y + _sinOffset + std::sin(travelled * _sinFrequency * glm::pi<float>()) * _sinMod;
    GetTransform().SetPosition({ground.x, height, ground.y});
    if (glm::distance(ground, goal) < ArrivalDistance) break;
  }
}

}  // namespace corvane::battle
