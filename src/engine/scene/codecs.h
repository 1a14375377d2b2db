// How the engine's own kinds of field are read from a template (see docs/templates.md):
//
//   glm vectors      "10 20"; one number fills every part, two fill x and y of a vec3
//   glm::quat        Euler degrees
//   Color            a theme name or "#RRGGBB", with an optional "/alpha"
//   Ref<T>           an id: the object, or its first component that is a T; "." is the object itself
//   Event<...>       operations to call: "Close", "list.Select(2); Refresh"
//   OperationCall    one such operation
#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/codec.h"
#include "core/event.h"
#include "core/ref.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"
#include "engine/scene/operation_call.h"

namespace corvane::engine {

/// The context of any read from XML: strict, and with attribute text for leaves.
class MarkupContext : public ReadContext {
 public:
  MarkupContext() { Strict = AttributeText = true; }

  /// These fail the read: only a template has objects.
  virtual SceneObject& ObjectById(std::string_view id);
  virtual OperationCall FindOperation(std::string_view call);
};

namespace detail {

/// Whether a field of this type is a Ref, which a template wires by its name.
bool IsReferenceType(const std::type_info& type);
bool RegisterReferenceType(const std::type_info& type);

template <class T>
inline const bool ReferenceIsRegistered = RegisterReferenceType(typeid(Ref<T>));

/// Null for empty text.
SceneObject* ReadObject(const Json& json, ReadContext& context);
[[noreturn]] void FailMissingComponent(const SceneObject& object, std::string_view type, ReadContext& context);
std::vector<OperationCall> ReadCalls(const Json& json, ReadContext& context);

inline Json FirstArgument() {
  return nullptr;
}

template <class First, class... Rest>
Json FirstArgument(const First& first, const Rest&...) {
  if constexpr (std::is_arithmetic_v<First> || std::is_enum_v<First> || std::is_same_v<First, std::string> ||
                std::is_same_v<First, glm::vec2>) {
    return ToJson(first);
  } else {
    return nullptr;
  }
}

}  // namespace detail
}  // namespace corvane::engine

namespace corvane {

CORVANE_DECLARE_CODEC(glm::vec2);
CORVANE_DECLARE_CODEC(glm::vec3);
CORVANE_DECLARE_CODEC(glm::vec4);
CORVANE_DECLARE_CODEC(glm::quat);
CORVANE_DECLARE_CODEC(engine::Color);

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& target, const Json& json, ReadContext& context) {
    (void)engine::detail::ReferenceIsRegistered<T>;
    engine::SceneObject* object = engine::detail::ReadObject(json, context);
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      target = object;
    } else {
      target = object ? object->TryGet<T>() : nullptr;
      if (object && !target) engine::detail::FailMissingComponent(*object, TypeName<T>(), context);
    }
  }
};

template <class... Args>
struct Codec<Event<Args...>> {
  static void Read(Event<Args...>& event, const Json& json, ReadContext& context) {
    event.Clear();
    for (const engine::OperationCall& call : engine::detail::ReadCalls(json, context)) {
      event.Add({call.Target, [call](Args... args) { call(engine::detail::FirstArgument(args...)); }});
    }
  }
};

}  // namespace corvane
