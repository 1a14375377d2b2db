/*
 * Puts a copy of a template into the scene for viewing. PreviewTemplate makes a canvas if the
 * template's root needs one, then hands Prepare to Instantiate, which marks the copy and strips
 * the components that would lack their injections.
 */
#include "engine/automation/preview.h"

#include "engine/scene/blueprint.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace corvane::engine {
namespace {

constexpr int FrontmostOrder = 30000;

bool NeedsCanvas(const Template& source) {
  // Node 0 is the root. A root with a Canvas of its own is not given a second one.
  const auto& components = Blueprint::OfTemplate(source.Name())->Nodes.at(0).Components;
  const auto has = [&](const std::type_info& wanted) {
    return std::ranges::count(components, ComponentType::Find(wanted)) > 0;
  };
  return has(typeid(RectTransform)) && !has(typeid(Canvas));
}

void Prepare(SceneObject& copy) {
  copy.AddComponent<AuthoringView>();
  if (copy.GetScene()->GetContainer()) return;
  // Components on inactive objects are stripped too, as they would go without injection just the
  // same.
  for (const Ref<Component>& component : copy.GetComponentsInChildren<Component>(Inactive::Include)) {
    if (component->Type() && component->Type()->IsInjected()) component->DestroyComponentNow();
  }
}

}  // namespace

CORVANE_COMPONENT(AuthoringView);

Ref<SceneObject> PreviewTemplate(const Template& source) {
  Ref<SceneObject> canvas;
  if (NeedsCanvas(source)) {
    canvas = SceneObject::Create("Preview");
    canvas->AddComponent<Canvas>().SetSortingOrder(FrontmostOrder);
  }
  return Instantiate(source, canvas, {.Active = true, .Prepare = &Prepare});
}

}  // namespace corvane::engine
