/*
 * Draws a jagged line between two points and replaces it when `_timer` runs out. `LateUpdate`
 * counts the timer down and calls `Trigger`, which starts from the two end points, splits the
 * stretches in `_generations` passes with a smaller sideways shift each time, and writes the
 * result into the points of the `LineRenderer`. It then picks a texture cell through `NextCell`.
 * In manual mode the timer only clears the line, and `Trigger` has to be called from outside.
 */
#include "game/battle/playback/effects/oscilating_beam_effect.h"

#include <algorithm>

#include "core/time.h"
#include "engine/render/camera.h"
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

/// A unit vector at a right angle to `direction`, always the same one for the same direction.
glm::vec3 PerpendicularTo(glm::vec3 direction) {
  // Solves dot(direction, result) = 0 with two components fixed at 1. The branches pick a divisor
  // that is never 0: (0, 0, 2) falls through to the last one and gives (1, 1, 0) before it is
  // normalized.
  const glm::vec3 size = glm::abs(direction);
  if (direction == glm::vec3(0)) return {1, 0, 0};
  if (size.x >= size.y && size.y >= size.z)
    return engine::Normalized({-(direction.y + direction.z) / direction.x, 1, 1});
  if (size.y >= size.z) return engine::Normalized({1, -(direction.x + direction.z) / direction.y, 1});
  return engine::Normalized({1, 1, -(direction.x + direction.y) / direction.z});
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
  f("rows", &OscilatingBeamEffect::_rows);
  f("columns", &OscilatingBeamEffect::_columns);
  f("animationMode", &OscilatingBeamEffect::_animationMode);
}

void OscilatingBeamEffect::OnEnable() {
  _timer = 0;
  auto& line = *GetComponent<engine::LineRenderer>();
  line.Points.clear();
  _rows = std::max(_rows, 1);
  _columns = std::max(_columns, 1);
  line.TextureScale = {1.f / static_cast<float>(_columns), 1.f / static_cast<float>(_rows)};
}

glm::vec3 OscilatingBeamEffect::Displacement(glm::vec3 along, float offset) const {
  const glm::vec3 direction = engine::Normalized(along);
  if (_isOrthographic) {
    // `Trigger` has put both ends at one depth, so this quarter turn in the x-y plane is at a
    // right angle to the stretch. A roll of 0 gives -offset, 0.5 gives 0 and 1 gives +offset.
    return glm::vec3(-direction.y, direction.x, direction.z) * (AttackDice().Value() * 2 * offset - offset);
  }
  const float reach = AttackDice().Value();
  const float turn = AttackDice().Value() * 360;
  const glm::vec3 sideways = engine::AngleAxis(turn, direction) * PerpendicularTo(direction);
  return sideways * ((reach + LeastDisplacement) * offset);
}

std::vector<glm::vec3> OscilatingBeamEffect::Subdivided(const std::vector<glm::vec3>& bolt, float offset) const {
  std::vector<glm::vec3> finer{bolt.front()};
  // Old points stay where they are and each stretch gains a shifted midpoint: 2 points become 3,
  // then 5. `bolt` must not be empty.
  for (size_t end = 1; end < bolt.size(); ++end) {
    finer.push_back((bolt[end - 1] + bolt[end]) / 2.f + Displacement(bolt[end] - bolt[end - 1], offset));
    finer.push_back(bolt[end]);
  }
  return finer;
}

int OscilatingBeamEffect::NextCell() {
  const int cells = std::max(_rows, 1) * std::max(_columns, 1);
  switch (_animationMode) {
    case BeamAnimationMode::None: return 0;
    case BeamAnimationMode::Random: return static_cast<int>(AttackDice().Index(static_cast<size_t>(cells)));
    case BeamAnimationMode::Loop: {
      const int cell = _cell;
      _cell = (_cell + 1) % cells;
      return cell;
    }
    case BeamAnimationMode::PingPong: break;
  }
  // With 3 cells this gives 0, 1, 2, 1, 0, 1: an end cell is not shown twice running. With 1 cell
  // both clamps keep it at 0.
  const int cell = _cell;
  _cell += _cellStep;
  if (_cell >= cells) {
    _cell = std::max(cells - 2, 0);
    _cellStep = -1;
  } else if (_cell < 0) {
    _cell = std::min(1, cells - 1);
    _cellStep = 1;
  }
  return cell;
}

void OscilatingBeamEffect::Trigger() {
  // A timer below 0 is time overrun, which is taken off the next bolt: 0.05 with an overrun of
  // 0.01 leaves 0.04. Time still left from an earlier bolt is dropped.
  _timer = _duration + std::min(0.f, _timer);
  std::vector<glm::vec3>& bolt = GetComponent<engine::LineRenderer>()->Points;
  bolt.clear();
  if (_generations < 0 || _generations > MostGenerations) return;

  bolt = {PointOf(_startObject, _startPosition), PointOf(_endObject, _endPosition)};
  if (_isOrthographic) bolt.front().z = bolt.back().z = std::min(bolt.front().z, bolt.back().z);
  // With a length of 10 and a factor of 0.15 the passes use 1.5, 0.75, 0.375 and so on; 6 passes
  // make 65 points.
  float offset = glm::distance(bolt.front(), bolt.back()) * _randomFactor;
  for (int generation = 0; generation < _generations; ++generation, offset /= 2) bolt = Subdivided(bolt, offset);

  int cell = NextCell();
  const int columns = std::max(_columns, 1);
  if (cell < 0 || cell >= columns * std::max(_rows, 1)) cell = 0;
  GetComponent<engine::LineRenderer>()->TextureOffset = {
      // Cell 5 of a sheet with 4 columns and 2 rows is column 1 of row 1, at (0.25, 0.5).
      static_cast<float>(cell % columns) / static_cast<float>(columns),
      static_cast<float>(cell / columns) / static_cast<float>(std::max(_rows, 1))};
}

void OscilatingBeamEffect::LateUpdate() {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  // Read before `Trigger`, which depends on it; a call from outside uses the value of the last
  // `LateUpdate`.
  _isOrthographic = camera && camera->Orthographic;
  if (_timer <= 0 && _manualMode) {
    _timer = _duration;
    GetComponent<engine::LineRenderer>()->Points.clear();
  } else if (_timer <= 0 && Time::Delta() > 0) {
    Trigger();
  }
  _timer -= Time::Delta();
}

}  // namespace corvane::battle
