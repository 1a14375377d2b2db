/*
 * Lets animation code move properties of different types and owners through one interface of four
 * floats. A static table pairs each property with a component type and with functions that test,
 * read and write it. A binding searches that table once, when it is constructed, and keeps the
 * component and the entry it found; Get and Set then go straight through that entry.
 */
#include "engine/animation/property_binding.h"

#include <array>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/enum_names.h"
#include "engine/animation/virtual_camera.h"
#include "engine/particles/ribbon_renderer.h"
#include "engine/render/light.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace corvane::engine {
namespace {

// Fills all four numbers, whereas the vectors below pad with zeros.
glm::vec4 Pack(float value) {
  return glm::vec4(value);
}
glm::vec4 Pack(glm::vec2 value) {
  return {value, 0, 0};
}
glm::vec4 Pack(glm::vec3 value) {
  return {value, 0};
}
glm::vec4 Pack(Color value) {
  return ToVector(value);
}

// The inverse of Pack. Vectors take as many leading numbers as they have and drop the rest, so a
// position ignores the fourth.
template <class Value>
Value Unpack(glm::vec4 numbers) {
  if constexpr (std::is_same_v<Value, float>) {
    return numbers.x;
  } else if constexpr (std::is_same_v<Value, Color>) {
    return {numbers.r, numbers.g, numbers.b, numbers.a};
  } else {
    return Value(numbers);
  }
}

float Activity(const Component& component) {
  return component.Node().ActiveSelf() ? 1 : 0;
}
void SetActivity(Component& component, float value) {
  component.SetActive(value >= 0.5f);
}

}  // namespace

// One row of the table. The component type is known only inside the functions made by Of, so rows
// for different types fit into one array.
struct PropertyBinding::Accessor {
  /// Through a getter and a setter, or through one data member.
  template <class Owner, auto Getter, auto Setter = nullptr>
  static constexpr Accessor Of(AnimatedProperty property) {
    using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Owner&>>;
    return {property, [](const Component& component) { return dynamic_cast<const Owner*>(&component) != nullptr; },
            [](const Component& owner) { return Pack(std::invoke(Getter, static_cast<const Owner&>(owner))); },
            [](Component& owner, glm::vec4 value) {
              // Without a setter, Getter is a pointer to a data member, which is written directly.
              if constexpr (std::is_null_pointer_v<decltype(Setter)>) {
                static_cast<Owner&>(owner).*Getter = Unpack<Value>(value);
              } else {
                std::invoke(Setter, static_cast<Owner&>(owner), Unpack<Value>(value));
              }
            }};
  }

  // The table is static, so a binding can keep a pointer to one of its rows for as long as it
  // likes.
  static std::span<const Accessor> All() {
    using enum AnimatedProperty;
    // Where several kinds of component have a property, the first listed is preferred.
    static constexpr std::array Accessors{
        Of<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>(Position),
        Of<Transform, &Transform::Position, &Transform::SetPosition>(WorldPosition),
        Of<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(Rotation),
        Of<Transform, &Transform::LocalScale, &Transform::SetLocalScale>(Scale),
        Of<RectTransform, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(AnchoredPosition),
        Of<RectTransform, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(Size),
        Of<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(Alpha),
        Of<Graphic, &Graphic::Alpha, &Graphic::SetAlpha>(Alpha),
        Of<Graphic, &Graphic::GetColor, &Graphic::SetColor>(Color),
        Of<Light, &Light::Tint>(Color),
        Of<RibbonRenderer, &RibbonRenderer::Tint>(Color),
        Of<Image, &Image::FillAmount, &Image::SetFillAmount>(Fill),
        Of<Light, &Light::Intensity>(Intensity),
        Of<VirtualCamera, &VirtualCamera::FieldOfView>(FieldOfView),
        Of<Component, &Activity, &SetActivity>(Active),
    };
    return Accessors;
  }

  AnimatedProperty Property;
  // Must have returned true for a component before that is passed to Get or Set, which cast
  // without a check.
  bool (*Fits)(const Component&);
  glm::vec4 (*Get)(const Component&);
  void (*Set)(Component&, glm::vec4);
};

// The target is tried alone first, then all components of its object. The rows form the outer
// loop, so their order outweighs that of the components: Alpha asked of a Transform goes to a
// CanvasGroup on the object even if a Graphic comes before it, but asked of the Graphic it stays
// there.
PropertyBinding::PropertyBinding(Component& target, AnimatedProperty property) {
  const auto bindAmong = [&](std::span<Component* const> components) {
    for (const Accessor& accessor : Accessor::All()) {
      if (accessor.Property != property) continue;
      for (Component* component : components) {
        if (!accessor.Fits(*component)) continue;
        _component = component;
        _accessor = &accessor;
        return true;
      }
    }
    return false;
  };
  if (!bindAmong(std::array{&target}) && !bindAmong(target.Node().AllComponents())) {
    throw std::invalid_argument(fmt::format("{} has no {} to animate", target.Node().Path(), EnumName(property)));
  }
}

glm::vec4 PropertyBinding::Get() const {
  // The component and the row are set together, so testing the component also covers a binding
  // made by the default constructor, whose row is null.
  return _component ? _accessor->Get(*_component) : glm::vec4(0);
}

void PropertyBinding::Set(glm::vec4 value) const {
  if (_component) _accessor->Set(*_component, value);
}

}  // namespace corvane::engine
