// Making objects from the XML under assets/templates (docs/templates.md):
//
//   Ref<ItemCard> card = Instantiate<ItemCard>("items/item_card", _grid);
//   Ref<Row> row = Clone(*_rowPrototype, _list);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/codec_fwd.h"
#include "core/ref.h"
#include "engine/scene/component.h"

namespace corvane {
class Container;
}

namespace corvane::engine {

/// Names a template: its path under assets/templates, without ".xml". As a field, it is checked to exist.
class Template {
 public:
  Template() = default;
  Template(std::string name) : _name(std::move(name)) {}
  Template(const char* name) : _name(name) {}

  const std::string& Name() const { return _name; }
  explicit operator bool() const { return !_name.empty(); }
  bool Exists() const;
  /// Reads and compiles it now, so that a copy made later is only built. Throws MarkupError when it is missing or
  /// faulty.
  void Prepare() const;
  bool operator==(const Template&) const = default;

 private:
  std::string _name;
};

struct InstantiateOptions {
  /// In place of the template's own name and active flag.
  std::string Name;
  std::optional<bool> Active;
  bool Inject = true;
  /// By default the container of the scene that the copy lands in.
  Ref<Container> InjectFrom;
  /// Runs after injection and before any Awake.
  std::function<void(SceneObject&)> Prepare;
};

/// Builds a copy, sets its fields, injects each component, then wakes it. Throws MarkupError or ContainerError, leaving
/// nothing behind.
Ref<SceneObject> Instantiate(const Template& source, Parent parent = {}, const InstantiateOptions& options = {});
/// The same from XML text, for tests.
Ref<SceneObject> InstantiateText(std::string_view xml, Parent parent = {}, const InstantiateOptions& options = {});
/// Another copy of a part of a template, as the template describes it, with the original's name, active flag and
/// scale. Other changes made to the original at run time are not copied.
Ref<SceneObject> Clone(const SceneObject& original, Parent parent = {}, const InstantiateOptions& options = {});

/// Injects a component added from code, or all the components of a tree, from its scene's container.
void Inject(Component& component);
void Inject(SceneObject& tree);

namespace detail {

[[noreturn]] void FailWithoutComponent(SceneObject& copy, std::string_view type);

template <class T>
Ref<T> MainComponent(const Ref<SceneObject>& copy) {
  Ref<T> component = copy->GetComponentInChildren<T>(Inactive::Include);
  if (!component) FailWithoutComponent(*copy, TypeName<T>());
  return component;
}

}  // namespace detail

/// Gives the copy's first T, and throws when it has none.
template <class T>
Ref<T> Instantiate(const Template& source, Parent parent = {}, const InstantiateOptions& options = {}) {
  return detail::MainComponent<T>(Instantiate(source, parent, options));
}

template <std::derived_from<Component> T>
Ref<T> Clone(const T& original, Parent parent = {}, const InstantiateOptions& options = {}) {
  return detail::MainComponent<T>(Clone(original.Node(), parent, options));
}

}  // namespace corvane::engine

template <>
struct corvane::Codec<corvane::engine::Template> {
  static void Read(engine::Template& value, const Json& json, ReadContext& context);
  static Json Write(const engine::Template& value);
};
