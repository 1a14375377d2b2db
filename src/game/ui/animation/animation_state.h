#pragma once

#include "core/event.h"
#include "engine/animation/curve.h"
#include "engine/ui/canvas_group.h"

namespace corvane::ui {

/// Moves one property from an initial to a final value, in game time. Templates know the four kinds as `FadeState`,
/// `MoveState`, `SizeState` and `ScaleState`; each takes `from`, `to` and a `target`, by default its own object.
class AnimationState : public engine::Component {
 public:
  static void Describe(Fields<AnimationState>& f);

  void InitializeAnimation() { Show(0); }
  void FinalizeAnimation() { Show(1); }
  /// In place of a play that still runs.
  void PlayAnimation(Callback<void()> completed = {});
  /// Leaves the property where it is, and raises OnFinished whether or not anything ran.
  void StopAnimation();

  float Delay = 0;
  /// Shortens the duration, but not the delay.
  float Speed = 1;
  float Duration = 0.2f;
  engine::Curve AnimationCurve = engine::Curve::Linear(0, 0, 1, 1);
  Event<> OnStarted;
  Event<> OnFinished;

 protected:
  /// `share` is 0 for the initial value and 1 for the final one.
  virtual void Show(float share) = 0;
  engine::SceneObject& Target() const { return _target ? *_target : Node(); }

 private:
  Routine Run(Callback<void()> completed);

  Ref<engine::SceneObject> _target;
  RoutineHandle _routine;
};

class CanvasGroupAlpha_AnimationState final : public AnimationState {
 public:
  static void Describe(Fields<CanvasGroupAlpha_AnimationState>& f);

  float InitialAlpha = 0;
  float FinalAlpha = 1;

 private:
  void Show(float share) override;
};

class RectTransformAnchoredPosition_AnimationState final : public AnimationState {
 public:
  static void Describe(Fields<RectTransformAnchoredPosition_AnimationState>& f);

  glm::vec2 InitialAnchoredPosition{0};
  glm::vec2 FinalAnchoredPosition{0};

 private:
  void Show(float share) override;
};

class RectTransformSizeDelta_AnimationState final : public AnimationState {
 public:
  static void Describe(Fields<RectTransformSizeDelta_AnimationState>& f);

  glm::vec2 InitialSizeDelta{0};
  glm::vec2 FinalSizeDelta{0};

 private:
  void Show(float share) override;
};

class TransformLocalScale_AnimationState final : public AnimationState {
 public:
  static void Describe(Fields<TransformLocalScale_AnimationState>& f);

  glm::vec3 InitialLocalScale{0};
  glm::vec3 FinalLocalScale{1};

 private:
  void Show(float share) override;
};

}  // namespace corvane::ui
