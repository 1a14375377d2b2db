// Small components that the scenes and their reusable objects carry.
#include "game/app/scene_helpers.h"

#include "core/fields.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace corvane::app {
namespace {

using engine::Component;

/// Gives the model its material again each time it is shown, so that a surface changed while it was hidden is drawn
/// as its renderer holds it.
class ReloadMaterialsOnEnable final : public Component {
  void OnEnable() override {
    const Ref<engine::ModelRenderer> renderer = GetComponent<engine::ModelRenderer>();
    if (!renderer) return;
    const engine::Material material = renderer->GetMaterial();
    renderer->SetMaterial(material);
  }
};

/// A designer's marker in a scene: gone as soon as the scene is made.
class DestroyIfExternal final : public Component {
  void Awake() override { Node().Destroy(); }
};

/// Marks the camera whose picture the screens' post-processing looks are applied to.
class PostProcessContoller final : public Component {};

}  // namespace

CORVANE_COMPONENT(ReloadMaterialsOnEnable);
CORVANE_COMPONENT(DestroyIfExternal);
CORVANE_COMPONENT(MaterialTransparencyToggle);
CORVANE_COMPONENT(PostProcessContoller);

void MaterialTransparencyToggle::Awake() {
  _material = GetComponentInChildren<engine::ModelRenderer>();
}

engine::Color MaterialTransparencyToggle::GetColor() const {
  return _material ? _material->GetMaterial().GetColor("_Color") : engine::Color::White;
}

void MaterialTransparencyToggle::SetColor(engine::Color color) {
  _alpha = color.A;
  if (_material) _material->GetMaterial().SetColor("_Color", color);
}

}  // namespace corvane::app
