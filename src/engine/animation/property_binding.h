#pragma once

#include <glm/glm.hpp>

#include "core/ref.h"
#include "engine/render/color.h"

namespace corvane::engine {

class Component;

/// What tweens, keyframe tracks and feedback effects can move.
enum class AnimatedProperty {
  Position,  ///< Local.
  WorldPosition,
  Rotation,  ///< Local Euler degrees.
  Scale,
  AnchoredPosition,
  Size,         ///< A rectangle's size delta.
  Alpha,        ///< Of a canvas group, else of a graphic.
  Color,        ///< Of a graphic, a light, a line or a trail.
  Fill,         ///< Of an image.
  Intensity,    ///< Of a light.
  FieldOfView,  ///< Of a virtual camera.
  Active,       ///< From 0.5 on.
};

/// One property of one object, read and written as up to four numbers. Once the object is gone, it reads 0 and ignores
/// writes.
class PropertyBinding {
 public:
  PropertyBinding() = default;
  /// Binds to `target` if that has the property, else to the component of its object that has. Throws if none has.
  PropertyBinding(Component& target, AnimatedProperty property);

  glm::vec4 Get() const;
  void Set(glm::vec4 value) const;

 private:
  struct Accessor;

  Ref<Component> _component;
  const Accessor* _accessor = nullptr;
};

inline glm::vec4 ToVector(Color color) {
  return {color.R, color.G, color.B, color.A};
}

}  // namespace corvane::engine
