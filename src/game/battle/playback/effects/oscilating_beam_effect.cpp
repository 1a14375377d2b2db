#include "game/battle/playback/effects/oscilating_beam_effect.h"

#include "core/time.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/attacks/attack_dice.h"

namespace corvane::battle {
namespace {

constexpr int MostGenerations = 8;
constexpr float LeastDisplacement = 0.1f;

glm::vec3 PointOf(const Ref<engine::Transform>& object, glm::vec3 offset) {
  return object ? object->Position() + offset : offset;
}

/// At a right angle to `along`, in any direction.
glm::vec3 Displacement(glm::vec3 along, float offset) {
  const glm::vec3 sideways = engine::Normalized(glm::cross(along, RandomPointWithin(1)));
  return sideways * ((AttackDice().Value() + LeastDisplacement) * offset);
}

std::vector<glm::vec3> Subdivided(const std::vector<glm::vec3>& bolt, float offset) {
  std::vector<glm::vec3> finer{bolt.front()};
  for (size_t end = 1; end < bolt.size(); ++end) {
    finer.push_back((bolt[end - 1] + bolt[end]) / 2.f + Displacement(bolt[end] - bolt[end - 1], offset));
    finer.push_back(bolt[end]);
  }
  return finer;
}

}  // namespace

CORVANE_COMPONENT(OscilatingBeamEffect);

void OscilatingBeamEffect::Describe(Fields<OscilatingBeamEffect>& f) {
  f("startObject", &OscilatingBeamEffect::_startObject);
  f("endObject", &OscilatingBeamEffect::_endObject);
  f("startPosition", &OscilatingBeamEffect::_startPosition);
  f("endPosition", &OscilatingBeamEffect::_endPosition);
  f("generations", &OscilatingBeamEffect::_generations);
  f("duration", &OscilatingBeamEffect::_duration);
  f("randomFactor", &OscilatingBeamEffect::_randomFactor);
  f("manualMode", &OscilatingBeamEffect::_manualMode);
}

void OscilatingBeamEffect::OnEnable() {
  _timer = 0;
  GetComponent<engine::LineRenderer>()->Points.clear();
}

void OscilatingBeamEffect::Trigger() {
  _timer = _duration + std::min(0.f, _timer);
  std::vector<glm::vec3>& bolt = GetComponent<engine::LineRenderer>()->Points;
  bolt.clear();
  if (_generations < 0 || _generations > MostGenerations) return;

  bolt = {PointOf(_startObject, _startPosition), PointOf(_endObject, _endPosition)};
  float offset = glm::distance(bolt.front(), bolt.back()) * _randomFactor;
  for (int generation = 0; generation < _generations; ++generation, offset /= 2) bolt = Subdivided(bolt, offset);
}

void OscilatingBeamEffect::LateUpdate() {
  if (_timer <= 0 && _manualMode) {
    _timer = _duration;
    GetComponent<engine::LineRenderer>()->Points.clear();
  } else if (_timer <= 0 && Time::Delta() > 0) {
    Trigger();
  }
  _timer -= Time::Delta();
}

}  // namespace corvane::battle
