#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/enlisted.h"

namespace corvane::engine {

/// A pattern of camera shake.
struct NoiseProfile {
  static void Describe(Fields<NoiseProfile>& f);

  /// The widest swings: in metres along the camera's axes, and in degrees about them.
  glm::vec3 Position{0};
  glm::vec3 Rotation{0};
  /// Swings a second.
  float Frequency = 1;
};

/// A virtual camera's noise channel. It is still without a profile, or with either gain at 0.
struct CameraNoise {
  std::optional<NoiseProfile> Profile;
  float AmplitudeGain = 1;
  float FrequencyGain = 1;
};

/// A point of view that a `CameraBrain` may give to its camera. It competes while it is enabled: a timeline's shot
/// wins, then the highest priority, then the one enabled last.
class VirtualCamera final : public Enlisted<VirtualCamera> {
 public:
  struct Pose {
    glm::vec3 Position{0};
    glm::quat Rotation{1, 0, 0, 0};
    float FieldOfView = 0;
  };

  static void Describe(Fields<VirtualCamera>& f);
  /// The winner among those of that channel; empty when none is enabled.
  static Ref<VirtualCamera> Best(std::string_view channel);

  /// Without noise.
  Pose CurrentPose() const;

  /// For timelines: activates the object and makes this the winner until `EndShot`.
  void BeginShot(float blendSeconds);
  void EndShot();
  /// How long the change to this camera takes, if it has a wish; 0 is a cut.
  std::optional<float> BlendSeconds() const { return _shotBlend ? _shotBlend : Blend; }

  int Priority = 0;
  /// Only a brain of the same channel sees it.
  std::string Channel;
  /// Vertical, in degrees.
  float FieldOfView = 40;
  std::optional<float> Blend;
  /// When set, these replace the object's own position and direction. Offsets are in the world's axes.
  Ref<Transform> Follow;
  glm::vec3 FollowOffset{0};
  Ref<Transform> LookAt;
  glm::vec3 LookOffset{0};
  CameraNoise Noise;

 private:
  std::optional<float> _shotBlend;
  bool _wasActiveBeforeShot = false;
};

}  // namespace corvane::engine
