#include "engine/scene/template.h"

#include <array>

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/scene/assembly.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/theme.h"

namespace corvane::engine {
namespace {

Ref<SceneObject> Finish(SceneObject& copy, const InstantiateOptions& options) {
  const std::array roots{Ref<SceneObject>(copy)};
  try {
    if (!options.Name.empty()) copy.SetName(options.Name);
    if (options.Active) copy.SetActive(*options.Active);
    const Ref<Container> container = options.InjectFrom ? options.InjectFrom : copy.GetScene()->GetContainer();
    if (options.Inject && container) Assembly::InjectAll(roots, *container);
    if (options.Prepare) options.Prepare(copy);
  } catch (...) {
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

Ref<SceneObject> Instantiate(const Template& source, Parent parent, const InstantiateOptions& options) {
  return Finish(Assembly::BuildTemplate(Blueprint::OfTemplate(source.Name()), parent.Get()), options);
}

Ref<SceneObject> InstantiateText(std::string_view xml, Parent parent, const InstantiateOptions& options) {
  return Finish(Assembly::BuildTemplate(Blueprint::Compile(Markup::Parse(xml, "text"), Theme::Current()), parent.Get()),
                options);
}

Ref<SceneObject> Clone(const SceneObject& original, Parent parent, const InstantiateOptions& options) {
  SceneObject& copy = Assembly::BuildCopy(original, parent.Get());
  copy.SetName(original.Name());
  copy.SetActive(original.ActiveSelf());
  copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
  return Finish(copy, options);
}

void Inject(Component& component) {
  if (!component.Type())
    throw std::logic_error(fmt::format("A component of {} lacks its CORVANE_COMPONENT", component.Node().Path()));
  component.Type()->Inject(component, *component.Node().GetScene()->GetContainer());
}

void Inject(SceneObject& tree) {
  Assembly::InjectAll(std::array{Ref<SceneObject>(tree)}, *tree.GetScene()->GetContainer());
}

void detail::FailWithoutComponent(SceneObject& copy, std::string_view type) {
  copy.DestroyNow();
  throw std::runtime_error(fmt::format("The template of '{}' has no {}", copy.Name(), type));
}

}  // namespace corvane::engine

namespace corvane {

void Codec<engine::Template>::Read(engine::Template& value, const Json& json, ReadContext& context) {
  value = FromJson<std::string>(json, context);
  if (value && !value.Exists()) context.Fail(fmt::format("there is no template '{}'", value.Name()));
}

Json Codec<engine::Template>::Write(const engine::Template& value) {
  return ToJson(value.Name());
}

}  // namespace corvane
