// What a component's .cpp file includes: CORVANE_COMPONENT, the field table and the engine's codecs.
#pragma once

#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/container.h"
#include "core/fields.h"
#include "engine/scene/codecs.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace corvane::engine {

/// A component class as templates know it. Registered before main, and never freed.
struct ComponentType {
  /// Null when none is registered.
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& type);
  static std::span<const ComponentType* const> All();
  /// Ends the program when the name is taken.
  static bool Register(ComponentType type);

  /// Whether the class is `base` or derives from it.
  bool IsA(const ComponentType& base) const;
  /// Fills the services of each registered base class that names its own, then the class's; then calls their
  /// Constructs in the same way.
  void Inject(Component& component, Container& container) const;
  /// Whether injection does anything for the class.
  bool IsInjected() const { return Fill || Construct; }

  std::string_view Name;
  const std::type_info* Class = nullptr;
  std::vector<const std::type_info*> Required;
  std::vector<const std::type_info*> Companions;
  const FieldTable& (*Table)() = nullptr;
  /// Null for an abstract class.
  Owned<Component> (*Make)() = nullptr;
  bool (*Matches)(const Component&) = nullptr;
  /// One step of injection: null for a class without it. Its identity tells one that the class inherits from its own.
  struct Step {
    void (*Run)(Component&, Container&) = nullptr;
    const std::type_info* Identity = nullptr;
    explicit operator bool() const { return Run != nullptr; }
  };
  /// Sets the members that `Services` names.
  Step Fill;
  Step Construct;
};

namespace detail {

template <class T>
void FillServices(T& component, Container& container) {
  [&]<auto... Members>(Injected<Members...>) { container.Fill<Members...>(component); }(typename T::Services{});
}

/// What injection does for the class alone, for a component that is made from code: its services, then its Construct.
template <class T>
void InjectOwn(T& component, Container& container) {
  if constexpr (requires { typename T::Services; }) FillServices(component, container);
  if constexpr (requires { &T::Construct; }) container.Call(component, &T::Construct);
}

template <class T, class... Required, class... Companions>
ComponentType DescribeComponent(std::string_view name, Components<Required...>, Components<Companions...>) {
  ComponentType type{name, &typeid(T), {&typeid(Required)...}, {&typeid(Companions)...}, &TableOf<T>};
  if constexpr (!std::is_abstract_v<T>) type.Make = []() -> Owned<Component> { return MakeOwned<T>(); };
  type.Matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  if constexpr (requires { typename T::Services; }) {
    type.Fill = {
        [](Component& component, Container& container) { FillServices(static_cast<T&>(component), container); },
        &typeid(typename T::Services)};
  }
  if constexpr (requires { &T::Construct; }) {
    type.Construct = {
        [](Component& component, Container& container) { container.Call(static_cast<T&>(component), &T::Construct); },
        &typeid(&T::Construct)};
  }
  return type;
}

}  // namespace detail
}  // namespace corvane::engine

#define CORVANE_JOIN_NOW(a, b) a##b
#define CORVANE_JOIN(a, b) CORVANE_JOIN_NOW(a, b)

/// Lets templates use the class as an element, and has its public Services filled and Construct injected. In the .cpp,
/// in its namespace.
#define CORVANE_COMPONENT(Class) CORVANE_COMPONENT_AS(Class, #Class)
/// The same under another name: for a nested class, or one whose name another area uses.
#define CORVANE_COMPONENT_AS(Class, name)                                            \
  [[maybe_unused]] static const bool CORVANE_JOIN(isComponentRegistered, __LINE__) = \
      ::corvane::engine::ComponentType::Register(                                    \
          ::corvane::engine::detail::DescribeComponent<Class>(name, Class::Requires{}, Class::Companions{}))
