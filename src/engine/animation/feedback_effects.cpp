/*
 * Implements the kinds of feedback effect and maps their type tags to classes. An effect acts in
 * Begin, follows its progress in Show and is undone by Reset, as far as it overrides them.
 * Property effects record the target's value in Begin and compute each frame from that record, so
 * that errors do not add up.
 */
#include "engine/animation/feedback_effects.h"

#include "core/fields.h"
#include "engine/animation/animator.h"
#include "engine/animation/sound_cue.h"
#include "engine/animation/wiggle.h"
#include "engine/scene/codecs.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

constexpr float UsualDuration = 0.3f;

struct AlphaEffect final : PropertyEffect {
  AlphaEffect() : PropertyEffect(AnimatedProperty::Alpha, "outQuad") {}
  // Ignores the rest value, so the default curve takes alpha from 0 to 1 whatever it was before.
  glm::vec4 Apply(glm::vec4, float value) const override { return glm::vec4(value); }
};

struct SoundEffect final : FeedbackEffect, SoundCue {
  static void Describe(Fields<SoundEffect>& f) {
    f.Base<FeedbackEffect>();
    f.Base<SoundCue>();
  }

  // Reset is not overridden, so a sound that has begun is not stopped by it.
  void Begin() override { Play(); }
};

struct CallEffect final : FeedbackEffect {
  static void Describe(Fields<CallEffect>& f) {
    f.Base<FeedbackEffect>();
    f("call", &CallEffect::Calls).Required();
  }

  void Begin() override { Calls(); }

  Event<> Calls;
};

}  // namespace

void FeedbackEffect::Describe(Fields<FeedbackEffect>& f) {
  f("enabled", &FeedbackEffect::Enabled);
  f("delay", &FeedbackEffect::Delay);
  f("duration", &FeedbackEffect::Duration);
  f.SubtypeTag("type");
  f.RejectUnknownSubtypes();
  f.Subtype<ScaleEffect>("Scale");
  f.Subtype<RotationEffect>("Rotation");
  f.Subtype<PositionEffect>("Position");
  f.Subtype<AlphaEffect>("Alpha");
  f.Subtype<AnimationEffect>("Animation");
  f.Subtype<WiggleEffect>("Wiggle");
  f.Subtype<SoundEffect>("Sound");
  f.Subtype<CallEffect>("Call");
}

void PropertyEffect::Describe(Fields<PropertyEffect>& f) {
  f.Base<FeedbackEffect>();
  f("target", &PropertyEffect::Target);
  f("curve", &PropertyEffect::Shape);
}

PropertyEffect::PropertyEffect(AnimatedProperty property, std::string_view shape)
    : Shape(Curve::Parse(shape)), _property(property) {
  Duration = UsualDuration;
}

void PropertyEffect::Begin() {
  // Replays must not build on one another, and a former target must not be left displaced.
  Reset();
  // Leaves _rest empty, which makes later calls of Show and Reset do nothing.
  if (!Target) return;
  _binding = PropertyBinding(*Target, _property);
  _rest = _binding.Get();
}

void PropertyEffect::Show(float progress) {
  if (!_rest) return;
  const glm::vec4 value = Apply(*_rest, Shape.Evaluate(progress));
  _binding.Set(value);
  // Once the curve has ended at the rest value there is nothing to undo, and a later Reset must
  // not overwrite what others have set since. A scale that ends at 1 gets here; the default
  // rotation ends 360 away from rest, so its record is kept.
  if (progress == 1 && value == *_rest) _rest.reset();
}

void PropertyEffect::Reset() {
  // Emptying _rest makes a second Reset harmless. The binding is still that of the last Begin,
  // even if Target has changed.
  if (const auto rest = std::exchange(_rest, std::nullopt)) _binding.Set(*rest);
}

void OffsetEffect::Describe(Fields<OffsetEffect>& f) {
  f.Base<PropertyEffect>();
  f("by", &OffsetEffect::By);
}

void AnimationEffect::Describe(Fields<AnimationEffect>& f) {
  f.Base<FeedbackEffect>();
  f("target", &AnimationEffect::Target);
  f("trigger", &AnimationEffect::Trigger).Required();
}

// The trigger is set once and, without a Reset of its own, not withdrawn.
void AnimationEffect::Begin() {
  if (Target) Target->SetTrigger(Trigger);
}

void WiggleEffect::Describe(Fields<WiggleEffect>& f) {
  f.Base<FeedbackEffect>();
  f("target", &WiggleEffect::Target);
}

WiggleEffect::WiggleEffect() {
  Duration = UsualDuration;
}

void WiggleEffect::Begin() {
  // The duration is handed over once, so Show has no part in the motion.
  if (Target) Target->Play(Duration);
}

void WiggleEffect::Reset() {
  if (Target) Target->Stop();
}

}  // namespace corvane::engine
