#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/component.h"

namespace corvane::app {

/// Fades a model by the tint of its first renderer, found on the object or below it when the component wakes. The
/// renderer's material is its own, so the fade reaches no other model.
class MaterialTransparencyToggle final : public engine::Component {
 public:
  engine::Color GetColor() const;
  /// Keeps the colour's alpha as the one to fade by.
  void SetColor(engine::Color color);
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  void Apply() {}

 private:
  void Awake() override;

  Ref<engine::ModelRenderer> _material;
  float _alpha = 1;
};

}  // namespace corvane::app
