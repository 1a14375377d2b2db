#pragma once

#include "engine/particles/line_renderer.h"
#include "engine/scene/component.h"

namespace corvane::battle {

/// How the cells of a beam's texture sheet follow each other, one a new bolt.
enum class BeamAnimationMode { None, Random, Loop, PingPong };

/// A flickering electric arc between two objects: its line is broken up anew several times a second.
class OscilatingBeamEffect final : public engine::Component {
 public:
  using Requires = engine::Components<engine::LineRenderer>;

  static void Describe(Fields<OscilatingBeamEffect>& f);

  /// Draws a new bolt now.
  void Trigger();

  /// The cell of the texture sheet that the next bolt shows, and the cell after it.
  int NextCell();

 private:
  void OnEnable() override;
  void LateUpdate() override;
  glm::vec3 Displacement(glm::vec3 along, float offset) const;
  std::vector<glm::vec3> Subdivided(const std::vector<glm::vec3>& bolt, float offset) const;

  /// Each position is an offset from its object, or a point of the world where there is no object.
  Ref<engine::Transform> _startObject;
  Ref<engine::Transform> _endObject;
  glm::vec3 _startPosition{0};
  glm::vec3 _endPosition{0};
  /// How often every stretch is halved. Beyond 8 nothing is drawn.
  int _generations = 6;
  float _duration = 0.05f;
  /// The first displacement, as a share of the length.
  float _randomFactor = 0.15f;
  /// Only `Trigger` draws, and the bolt goes when its time is up.
  bool _manualMode = false;
  /// The line's picture is a sheet of this many cells.
  int _rows = 1;
  int _columns = 1;
  BeamAnimationMode _animationMode = BeamAnimationMode::PingPong;

  float _timer = 0;
  bool _isOrthographic = false;
  int _cell = 0;
  int _cellStep = 1;
};

}  // namespace corvane::battle
