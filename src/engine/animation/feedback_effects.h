#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/ref.h"
#include "engine/animation/curve.h"
#include "engine/animation/property_binding.h"

namespace corvane::engine {

class Animator;
class Transform;
class Wiggle;

/// One step of a `FeedbackSequence`, which owns it. Its fields may be changed between plays; an effect whose target is
/// missing does nothing. Templates have further kinds than those here (see docs/animation.md).
class FeedbackEffect {
 public:
  static void Describe(Fields<FeedbackEffect>& f);
  virtual ~FeedbackEffect() = default;

  virtual void Begin() {}
  /// Each frame of its duration, and a last time with 1.
  virtual void Show(float /*progress*/) {}
  /// Undoes what it has done.
  virtual void Reset() {}

  bool Enabled = true;
  float Delay = 0;
  float Duration = 0;
};

/// An effect that moves one property along a curve, relative to the value that the target had at rest.
class PropertyEffect : public FeedbackEffect {
 public:
  static void Describe(Fields<PropertyEffect>& f);

  void Begin() override;
  void Show(float progress) override;
  void Reset() override;

  Ref<Transform> Target;
  Curve Shape;

 protected:
  PropertyEffect(AnimatedProperty property, std::string_view shape);
  virtual glm::vec4 Apply(glm::vec4 rest, float value) const = 0;

 private:
  AnimatedProperty _property;
  PropertyBinding _binding;
  /// Known while the target is away from it.
  std::optional<glm::vec4> _rest;
};

/// Multiplies the scale by the curve.
class ScaleEffect final : public PropertyEffect {
 public:
  ScaleEffect() : PropertyEffect(AnimatedProperty::Scale, "1 0.35:1.25 1") {}

 private:
  glm::vec4 Apply(glm::vec4 rest, float value) const override { return rest * value; }
};

/// Adds `By` times the curve.
class OffsetEffect : public PropertyEffect {
 public:
  static void Describe(Fields<OffsetEffect>& f);

  glm::vec3 By;

 protected:
  OffsetEffect(AnimatedProperty property, std::string_view shape, glm::vec3 by)
      : PropertyEffect(property, shape), By(by) {}

 private:
  glm::vec4 Apply(glm::vec4 rest, float value) const override { return rest + glm::vec4(By * value, 0); }
};

class RotationEffect final : public OffsetEffect {
 public:
  RotationEffect() : OffsetEffect(AnimatedProperty::Rotation, "inOutCubic", {0, 0, 360}) {}
};

class PositionEffect final : public OffsetEffect {
 public:
  PositionEffect() : OffsetEffect(AnimatedProperty::Position, "0 1 0", {0, 12, 0}) {}
};

/// Sets an animator's trigger.
class AnimationEffect final : public FeedbackEffect {
 public:
  static void Describe(Fields<AnimationEffect>& f);

  void Begin() override;

  Ref<Animator> Target;
  std::string Trigger;
};

/// Plays a wiggle component for its duration.
class WiggleEffect final : public FeedbackEffect {
 public:
  static void Describe(Fields<WiggleEffect>& f);

  WiggleEffect();
  void Begin() override;
  void Reset() override;

  Ref<Wiggle> Target;
};

}  // namespace corvane::engine
