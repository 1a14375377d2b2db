// Small components that the scenes and their reusable objects carry.
#include "game/app/scene_helpers.h"

#include <functional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/fields.h"
#include "core/random.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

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

/// Sizes and turns its object anew each time it is shown, within the given ranges, so that copies of one effect or
/// prop do not look alike. The turns add up about the object's own z axis.
class Randomize final : public Component {
  using Self = Randomize;

 public:
  static void Describe(Fields<Self>& f) {
    f("RandomScale", &Self::_randomScale);
    f("RandomRotation", &Self::_randomRotation);
    f("MinScale", &Self::_minScale);
    f("MaxScale", &Self::_maxScale);
    f("MinRotation", &Self::_minRotation);
    f("MaxRotaion", &Self::_maxRotation);
  }

 private:
  // Seeded by its place, so that every run repeats.
  void Awake() override {
    _scale = GetTransform().LocalScale();
    _random = Random(std::hash<std::string>()(Node().Path()) + Node().SiblingIndex());
  }

  void OnEnable() override {
    engine::Transform& transform = GetTransform();
    if (_randomScale) transform.SetLocalScale(_scale * _random.Range(_minScale, _maxScale));
    if (_randomRotation) {
      const float degrees = _random.Range(_minRotation, _maxRotation);
      transform.SetLocalRotation(transform.LocalRotation() * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
    }
  }

  bool _randomScale = false;
  bool _randomRotation = false;
  float _minScale = 1;
  float _maxScale = 1;
  float _minRotation = 0;
  float _maxRotation = 0;
  glm::vec3 _scale{1};
  Random _random;
};

/// Marks the camera whose picture the screens' post-processing looks are applied to.
class PostProcessContoller final : public Component {};

}  // namespace

CORVANE_COMPONENT(ReloadMaterialsOnEnable);
CORVANE_COMPONENT(DestroyIfExternal);
CORVANE_COMPONENT(MaterialTransparencyToggle);
CORVANE_COMPONENT(Randomize);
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
