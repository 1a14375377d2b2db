/*
 * Sets up the stage of an attack and gives its timeline two clips. Awake remembers how the cameras
 * were authored; Arrange then moves the hang points to the attacker and the targets, works out the
 * camera offsets from what was remembered, and leans the battle's view in. AimAt may follow, to
 * shift the aim point alone. The clips act on entry: one changes the live camera's noise, the
 * other fires an event.
 */
#include "game/battle/playback/attacks/attack_stage.h"

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "game/battle/playback/battle_field.h"

namespace corvane::battle {
namespace {

/// The width and depth of ground that a camera on the middle is authored to see.
constexpr float AuthoredSpan = 8;
/// Room for the guards themselves, around the points that they stand on.
constexpr float SpanMargin = 6;
constexpr float LeanShare = 0.06f;

}  // namespace

CORVANE_COMPONENT(AttackStage);
CORVANE_COMPONENT(TimeLinePlayable_ScreenShake);
CORVANE_COMPONENT(TimeLinePlayable);

void AttackStage::Describe(Fields<AttackStage>& f) {
  f("caster", &AttackStage::_caster).Required();
  f("aimTransform", &AttackStage::_aimTransform).Required();
  f("middle", &AttackStage::_middle).Required();
  f("lean", &AttackStage::_lean);
}

void AttackStage::Awake() {
  for (const auto& camera : GetComponentsInChildren<engine::VirtualCamera>(engine::Inactive::Include)) {
    // Kept because Arrange overwrites the camera's offsets: starting from these each time keeps a
    // second Arrange from mirroring or stepping back twice.
    _views.push_back({camera, camera->FollowOffset, camera->LookOffset});
  }
}

void AttackStage::Arrange(const engine::Transform& attacker, const std::vector<glm::vec3>& targets) {
  glm::vec3 least = attacker.Position();
  glm::vec3 most = least;
  glm::vec3 mean{0};
  for (const glm::vec3 target : targets) {
    least = glm::min(least, target);
    most = glm::max(most, target);
    // Divided inside the loop, so an empty list never divides by zero; the mean then stays at the
    // origin.
    mean += target / static_cast<float>(targets.size());
  }
  _caster->SetPosition(attacker.Position());
  _caster->SetRotation(attacker.Rotation());
  _aimTransform->SetPosition(mean);
  _middle->SetPosition((least + most) / 2.f);

  const glm::vec3 mirror{attacker.Forward().x < 0 ? -1 : 1, 1, 1};
  // Never below 1. At a spread of 8 the factor is 14 / 14 = 1, at 15 it is 21 / 14 = 1.5, and at 4
  // the 10 / 14 is raised to 1.
  const float stepBack = std::max(1.f, (glm::distance(least, most) + SpanMargin) / (AuthoredSpan + SpanMargin));
  for (const View& view : _views) {
    view.Camera->FollowOffset = view.FollowOffset * mirror * (view.Camera->Follow == _middle ? stepBack : 1);
    view.Camera->LookOffset = view.LookOffset * mirror;
  }
  Lean(_middle->Position());
}

void AttackStage::AimAt(glm::vec3 point) const {
  _aimTransform->SetPosition(point);
}

void AttackStage::Lean(glm::vec3 towards) const {
  const Ref<engine::VirtualCamera> battleView = engine::VirtualCamera::Best({});
  if (!_lean || !battleView) return;
  const engine::VirtualCamera::Pose pose = battleView->CurrentPose();
  // With a share of 0.06, a view 50 units from the point moves 3 units towards it.
  _lean->GetTransform().SetPosition(engine::Lerp(pose.Position, towards, LeanShare));
  _lean->GetTransform().SetRotation(pose.Rotation);
  _lean->FieldOfView = pose.FieldOfView;
}

void TimeLinePlayable_ScreenShake::Describe(Fields<TimeLinePlayable_ScreenShake>& f) {
  using Self = TimeLinePlayable_ScreenShake;
  f("cameraSway", &Self::_cameraSway);
  f("cameraShake", &Self::_cameraShake);
}

void TimeLinePlayable_ScreenShake::OnTimelineStarted() {
  _camera = engine::VirtualCamera::Best({});
}

void TimeLinePlayable_ScreenShake::OnClipEntered() {
  // Looked up again, as another camera may have become live since the timeline started.
  _camera = engine::VirtualCamera::Best({});
  if (_camera) _camera->Noise.Profile = _cameraShake;
}

void TimeLinePlayable_ScreenShake::OnClipExited() {
  // Goes to the camera found on entry, which got the shake, even if another is live by now.
  if (_camera) _camera->Noise.Profile = _cameraSway;
}

void TimeLinePlayable::Describe(Fields<TimeLinePlayable>& f) {
  f("timelineEventTrigger", &TimeLinePlayable::_timelineEventTrigger);
}

void TimeLinePlayable::OnTimelineStarted() {
  const Ref<BattleField> field = BattleField::Instance();
  _director = field ? field->Timelines : nullptr;
}

void TimeLinePlayable::OnClipEntered() {
  // Without listeners the flag stays down, so a later entry can still fire.
  if (_isTriggered || !_timelineEventTrigger.HasListeners()) return;
  // Set before the call, so a listener that leads back here does not fire it twice.
  _isTriggered = true;
  _timelineEventTrigger();
}

}  // namespace corvane::battle
