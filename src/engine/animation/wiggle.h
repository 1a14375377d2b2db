#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"

namespace corvane::engine {

/// Shakes its object on request, dying away towards the end. The shake lies on top of any other movement, and leaves
/// the object where it would have been. On real time.
class Wiggle final : public Component {
 public:
  static void Describe(Fields<Wiggle>& f);

  void Play(float seconds);
  void Stop();
  bool IsPlaying() const { return _elapsed < _seconds; }

  /// The widest swings, in the parent's units and in degrees.
  glm::vec3 Reach{6, 6, 0};
  glm::vec3 Tilt{0};
  /// Swings a second.
  float Frequency = 22;

 private:
  void OnDisable() override { Stop(); }
  void LateUpdate() override;
  void Displace(glm::vec3 offset, glm::quat turn);

  glm::vec3 _offset{0};
  glm::quat _turn{1, 0, 0, 0};
  float _seconds = 0;
  float _elapsed = 0;
};

}  // namespace corvane::engine
