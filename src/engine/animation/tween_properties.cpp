// The tweens that move a property of a scene object.
#include <optional>

#include "engine/animation/property_binding.h"
#include "engine/animation/tween.h"
#include "engine/render/maths.h"
#include "engine/scene/transform.h"

namespace corvane::engine {
namespace {

// A scene object stands for its transform. A null target fails both casts and throws too, so no
// tween is started for it.
Component& ComponentOf(TweenTarget target) {
  if (auto* component = dynamic_cast<Component*>(target.Get())) return *component;
  if (auto* object = dynamic_cast<SceneObject*>(target.Get())) return object->GetTransform();
  throw MissingObject("a tween of a property needs a scene object or a component");
}

// Carries each property as four floats, with narrower ones padded by the callers. With a start of
// 2, a goal of 10 and a share of 0.25, a component is set to 4.
Tween Move(TweenTarget target, AnimatedProperty property, glm::vec4 to, float seconds) {
  const PropertyBinding binding(ComponentOf(target), property);
  const auto step = [binding, to, from = std::optional<glm::vec4>()](float share) mutable {
    // Read at the first step, not when the tween is made, so that changes during a delay count.
    // Later passes of a loop keep this same start.
    if (!from) from = binding.Get();
    binding.Set(glm::mix(*from, to, share));
  };
  // The owner is the target as given, not the component found for it. A tween started on a scene
  // object is therefore not found through its transform, while one started on a component is found
  // through both.
  return Tween::Progress(target, seconds, {target.Get(), step});
}

/// `turn` is given the transform, the local rotation that it started from, and the share of the way.
template <class Turn>
Tween Rotate(TweenTarget target, float seconds, Turn turn) {
  const Ref<SceneObject> object = ComponentOf(target).Node();
  const auto step = [object, turn, from = std::optional<glm::quat>()](float share) mutable {
    Transform& transform = object->GetTransform();
    if (!from) from = transform.LocalRotation();
    transform.SetLocalRotation(turn(transform, *from, share));
  };
  return Tween::Progress(target, seconds, {target.Get(), step});
}

}  // namespace

// The goal fills all four components, so it does not matter which of them the binding reads.
Tween Tween::Alpha(TweenTarget target, float to, float seconds) {
  return Move(target, AnimatedProperty::Alpha, glm::vec4(to), seconds);
}

Tween Tween::Tint(TweenTarget target, Color to, float seconds) {
  return Move(target, AnimatedProperty::Color, ToVector(to), seconds);
}

Tween Tween::Position(TweenTarget target, glm::vec3 to, float seconds) {
  return Move(target, AnimatedProperty::WorldPosition, {to, 0}, seconds);
}

Tween Tween::LocalPosition(TweenTarget target, glm::vec3 to, float seconds) {
  return Move(target, AnimatedProperty::Position, {to, 0}, seconds);
}

Tween Tween::AnchoredPosition(TweenTarget target, glm::vec2 to, float seconds) {
  return Move(target, AnimatedProperty::AnchoredPosition, {to, 0, 0}, seconds);
}

Tween Tween::Size(TweenTarget target, glm::vec2 to, float seconds) {
  return Move(target, AnimatedProperty::Size, {to, 0, 0}, seconds);
}

Tween Tween::Scale(TweenTarget target, glm::vec3 to, float seconds) {
  return Move(target, AnimatedProperty::Scale, {to, 0}, seconds);
}

Tween Tween::Rotation(TweenTarget target, glm::quat to, float seconds) {
  // The goal is in world space but the rotation that is set is local, so the goal is converted at
  // each step with the parent's rotation of that moment. Under a parent turned by 90 degrees about
  // y, a goal of 120 about y is a local 30. A parent that turns meanwhile does not spoil the end.
  return Rotate(target, seconds, [to](const Transform& transform, glm::quat from, float share) {
    const Transform* parent = transform.ParentTransform();
    return glm::slerp(from, parent ? glm::inverse(parent->Rotation()) * to : to, share);
  });
}

Tween Tween::LocalRotation(TweenTarget target, glm::quat to, float seconds) {
  return Rotate(target, seconds,
                [to](const Transform&, glm::quat from, float share) { return glm::slerp(from, to, share); });
}

// Scales the angle instead of blending two rotations, which would lose whole turns: 720 degrees at
// a share of 0.5 is one full turn. Multiplying on the right makes the axis the object's own.
Tween Tween::Turn(TweenTarget target, glm::vec3 axis, float degrees, float seconds) {
  return Rotate(target, seconds,
                [=](const Transform&, glm::quat from, float share) { return from * AngleAxis(degrees * share, axis); });
}

}  // namespace corvane::engine
