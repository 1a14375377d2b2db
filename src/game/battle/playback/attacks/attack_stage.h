#pragma once

#include <vector>

#include "core/event.h"
#include "engine/animation/timeline_clips.h"
#include "engine/animation/virtual_camera.h"
#include "engine/scene/component.h"

namespace corvane::battle {

class TimelineController;

/// Fits an attack asset to the attack at hand. It moves the points that the asset's cameras and effects hang on, and
/// mirrors the cameras, which are authored for an attacker on the left.
class AttackStage final : public engine::Component {
 public:
  static void Describe(Fields<AttackStage>& f);

  /// `attacker` is where the attacker stands and faces; `targets` are points on the ground.
  void Arrange(const engine::Transform& attacker, const std::vector<glm::vec3>& targets);
  /// Moves only the point amid the targets.
  void AimAt(glm::vec3 point) const;

 private:
  struct View {
    Ref<engine::VirtualCamera> Camera;
    glm::vec3 FollowOffset{0};
    glm::vec3 LookOffset{0};
  };

  void Awake() override;
  void Lean(glm::vec3 towards) const;

  Ref<engine::Transform> _caster;
  /// Amid the targets.
  Ref<engine::Transform> _aimTransform;
  /// Amid the attacker and the targets. A camera that follows it steps back until it sees them all.
  Ref<engine::Transform> _middle;
  /// Takes the battle's own view, a little nearer to the attack.
  Ref<engine::VirtualCamera> _lean;
  std::vector<View> _views;
};

/// A timeline clip that gives whichever camera is live its shake while it plays, and its sway after.
class TimeLinePlayable_ScreenShake final : public engine::Component, public engine::ITimelineBehaviour {
 public:
  static void Describe(Fields<TimeLinePlayable_ScreenShake>& f);

  void OnTimelineStarted() override;
  void OnClipEntered() override;
  void OnClipExited() override;

 private:
  std::optional<engine::NoiseProfile> _cameraSway;
  engine::NoiseProfile _cameraShake;
  Ref<engine::VirtualCamera> _camera;
};

/// A timeline clip that runs its trigger's calls when it first plays, and never again on the same copy of the asset.
class TimeLinePlayable final : public engine::Component, public engine::ITimelineBehaviour {
 public:
  static void Describe(Fields<TimeLinePlayable>& f);

  void OnTimelineStarted() override;
  void OnClipEntered() override;

 private:
  Event<> _timelineEventTrigger;
  Ref<TimelineController> _director;
  bool _isTriggered = false;
};

}  // namespace corvane::battle
