#pragma once

#include "core/random.h"
#include "engine/animation/ease.h"
#include "engine/engine_fwd.h"
#include "engine/particles/particle_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace corvane::economy {

/// A source's crate. It floats where the camera's ray through a rectangle of the interface meets the scene's wall, so
/// it scrolls with its entry, which owns it.
class Card3D final : public engine::Component {
 public:
  static void Describe(Fields<Card3D>& f);

  void Initialize(const engine::Template& model, Ref<engine::Camera> camera, Ref<engine::RectTransform> pivot);

  /// Leaves the pivot, and stays with the target once it is there.
  void FlyTo(const Ref<engine::Transform>& target, float seconds, engine::Ease curve);
  /// Back over the pivot, at its full size and idling.
  void SlideToPivotPosition();
  void StopIdleAnimation();
  void ShrinkSize();
  void ShowRarityEffect(bool shown);

 private:
  void LateUpdate() override;
  void PlayIdleAnimation();

  Ref<engine::Transform> _spawnContainer;
  Ref<engine::Animator> _animator;
  /// Moves the point of the world that the card aims at from its pivot's.
  glm::vec3 _offsetFromPivot2D{0};
  /// The shares of the idle animation at which it may start, and its speeds.
  engine::FloatRange _idleStart{0, 0.5f};
  engine::FloatRange _idleSpeed{0.5f, 1};

  Ref<engine::Camera> _camera;
  Ref<engine::RectTransform> _pivot;
  Ref<engine::SceneObject> _home;
  Ref<engine::SceneObject> _model;
  Ref<engine::SceneObject> _rarityEffect;
  bool _isFollowingPivot = false;
  Random _random;
};

}  // namespace corvane::economy
