/*
 * Builds object trees from compiled templates or as copies of earlier objects, then sets them up
 * and wakes them. Instantiate, InstantiateText and Clone differ in how they get the tree, but all
 * end in Finish, which applies the options, injects and wakes. One table shared by the whole
 * program decides which container a tree is injected from; Finish fills it, and both Inject
 * functions read it too.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/assembly.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

// The copies built with a container other than their scene's, by their root. A copy made later under one of them takes
// its services from there too.
class InjectionSources {
 public:
  void Remember(SceneObject& root, Ref<Container> container) {
    // Objects that are gone leave their entries behind; they are swept out as the table grows.
    if (_sources.size() >= _sweepAt) {
      std::erase_if(_sources, [](const auto& entry) { return !entry.second.Root; });
      // With 40 entries left the next sweep comes at 80, with 10 left at 64, so its cost is spread
      // over many insertions.
      _sweepAt = std::max<std::size_t>(64, _sources.size() * 2);
    }
    _sources[&root] = {Ref<SceneObject>(root), std::move(container)};
  }

  Ref<Container> For(const SceneObject& object) const {
    for (const SceneObject* node = &object; node != nullptr; node = node->GetParent()) {
      const SceneObject* const key = node;
      const auto found = _sources.find(key);
      // A new object may get the address of one that is gone, so a matching key is not enough. The
      // Ref of the old object no longer gives that address, and the search goes on to the parent.
      if (found != _sources.end() && found->second.Root.Get() == key && found->second.From) {
        return found->second.From;
      }
    }
    const Ref<Scene> scene = object.GetScene();
    return scene ? scene->GetContainer() : Ref<Container>();
  }

 private:
  struct Source {
    Ref<SceneObject> Root;
    Ref<Container> From;
  };
  std::unordered_map<const SceneObject*, Source> _sources;
  std::size_t _sweepAt = 64;
};

InjectionSources& Sources() {
  static InjectionSources sources;
  return sources;
}

Ref<SceneObject> Finish(SceneObject& copy, const InstantiateOptions& options) {
  const std::array roots{Ref<SceneObject>(copy)};
  try {
    if (!options.Name.empty()) copy.SetName(options.Name);
    if (options.Active) copy.SetActive(*options.Active);
    // A copy made into a tree that was built with a container of its own takes its services from there.
    if (options.InjectFrom) Sources().Remember(copy, options.InjectFrom);
    // Remember has to come first: a container given in the options is then found at the copy
    // itself, before its parents or scene are asked.
    const Ref<Container> container = Sources().For(copy);
    if (options.Inject && container) Assembly::InjectAll(roots, *container);
    if (options.Prepare) options.Prepare(copy);
  } catch (...) {
    // Covers a throw from injection or from the caller's Prepare. Wake stays outside the try, so
    // this applies only to the steps before it.
    copy.DestroyNow();
    throw;
  }
  Assembly::Wake(roots);
  return roots.front();
}

}  // namespace

bool Template::Exists() const {
  return Resources::Find(fmt::format("templates/{}.xml", _name)).has_value();
}

void Template::Prepare() const {
  Blueprint::OfTemplate(_name);
}

Ref<SceneObject> Instantiate(const Template& source, Parent parent, const InstantiateOptions& options) {
  return Finish(Assembly::BuildTemplate(Blueprint::OfTemplate(source.Name()), parent.Get()), options);
}

Ref<SceneObject> InstantiateText(std::string_view xml, Parent parent, const InstantiateOptions& options) {
  return Finish(Assembly::BuildTemplate(Blueprint::Compile(Markup::Parse(xml, "text"), Theme::Current()), parent.Get()),
                options);
}

Ref<SceneObject> Clone(const SceneObject& original, Parent parent, const InstantiateOptions& options) {
  SceneObject& copy = Assembly::BuildCopy(original, parent.Get());
  // Set before Finish, so a name or active flag in the options wins over the original's.
  copy.SetName(original.Name());
  copy.SetActive(original.ActiveSelf());
  copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
  return Finish(copy, options);
}

void Inject(Component& component) {
  if (!component.Type())
    throw std::logic_error(fmt::format("A component of {} lacks its CORVANE_COMPONENT", component.Node().Path()));
  component.Type()->Inject(component, *Sources().For(component.Node()));
}

void Inject(SceneObject& tree) {
  Assembly::InjectAll(std::array{Ref<SceneObject>(tree)}, *Sources().For(tree));
}

void detail::FailWithoutComponent(SceneObject& copy, std::string_view type) {
  // DestroyNow leaves the memory in place until the frame ends, so the name can still be read for
  // the message.
  copy.DestroyNow();
  throw std::runtime_error(fmt::format("The template of '{}' has no {}", copy.Name(), type));
}

}  // namespace corvane::engine

namespace corvane {

void Codec<engine::Template>::Read(engine::Template& value, const Json& json, ReadContext& context) {
  value = FromJson<std::string>(json, context);
  // An empty name passes, so a field may name no template at all.
  if (value && !value.Exists()) context.Fail(fmt::format("there is no template '{}'", value.Name()));
}

Json Codec<engine::Template>::Write(const engine::Template& value) {
  return ToJson(value.Name());
}

}  // namespace corvane
