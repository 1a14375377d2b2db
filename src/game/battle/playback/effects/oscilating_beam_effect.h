#pragma once

#include "engine/particles/line_renderer.h"
#include "engine/scene/component.h"

namespace corvane::battle {

/// A flickering electric arc between two objects: its line is broken up anew several times a second.
class OscilatingBeamEffect final : public engine::Component {
 public:
  using Requires = engine::Components<engine::LineRenderer>;

  static void Describe(Fields<OscilatingBeamEffect>& f);

  /// Draws a new bolt now.
  void Trigger();

 private:
  void OnEnable() override;
  void LateUpdate() override;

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

  float _timer = 0;
};

}  // namespace corvane::battle
