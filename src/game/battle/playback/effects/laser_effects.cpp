#include "game/battle/playback/effects/laser_effects.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "core/time.h"
#include "core/waits.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/maths.h"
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

void TestEffect::Describe(Fields<TestEffect>& f) {
  f.Base<KelmarEffect>();
  f("speed", &TestEffect::_speed);
  f("sinFrequency", &TestEffect::_sinFrequency);
  f("sinMod", &TestEffect::_sinMod);
  f("sinOffset", &TestEffect::_sinOffset);
}

void SingleTargetEffect::SetTarget(std::vector<Ref<engine::Transform>> targets) {
  targets.resize(std::min<std::size_t>(targets.size(), 1));
  Targets = std::move(targets);
}

Routine TestEffect::PlayParticles() {
  Timer = 0;
  if (!Guard) co_return;
  const Ref<engine::Transform> target = Target();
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

void TravelingLaserEffect::Describe(Fields<TravelingLaserEffect>& f) {
  f.Base<KelmarEffect>();
  f("speed", &TravelingLaserEffect::_speed);
  f("length", &TravelingLaserEffect::_length);
  f("impactDistance", &TravelingLaserEffect::_impactDistance);
}

Routine TravelingLaserEffect::PlayParticles() {
  Timer = 0;
  if (!Guard) co_return;
  const auto line = GetComponent<engine::LineRenderer>();
  const glm::vec3 start = BarrelOf(*Guard);
  line->Points = {start, start};
  const Ref<engine::Transform> target = Target();
  if (!target) co_return;
  // Over the ground from here; an effect that stands on its target would divide by nothing.
  const float distance = std::max(glm::distance(XZ(GetTransform().Position()), XZ(target->Position())),
                                  std::numeric_limits<float>::epsilon());
  const glm::vec3 back = engine::Normalized(start - target->Position());
  bool headStopped = false;

  while (Timer < Duration && !IsFinished()) {
    Timer += Time::Delta();
    if (target) {
      const glm::vec2 goal = XZ(target->Position());
      const glm::vec2 way = goal - XZ(start);
      const float share = _speed * Timer / distance;
      // Held at the target: at a quick pace the head would pass it between two frames and run on beyond it.
      const glm::vec2 reached = XZ(start) + way * std::min(share, 1.f);
      if (!headStopped) {
        line->Points[0] = {reached.x, GetTransform().Position().y, reached.y};
        headStopped = glm::distance(XZ(line->Points[0]), goal) < _impactDistance;
      }
      // The tail keeps its length behind where the head would be, and stops at the target too.
      const glm::vec2 ahead = XZ(start) + way * share;
      if (glm::distance(ahead, XZ(line->Points[1])) > _length) {
        glm::vec3 tail = glm::vec3(ahead.x, start.y, ahead.y) + back * _length;
        if (glm::dot(XZ(tail) - goal, way) > 0) tail = {goal.x, tail.y, goal.y};
        line->Points[1] = tail;
      }
      if (headStopped && glm::distance(XZ(line->Points[1]), goal) < _impactDistance) break;
    }
    co_await EndOfFrame();
  }
}

}  // namespace corvane::battle
