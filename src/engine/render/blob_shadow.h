#pragma once

#include <optional>

#include "engine/render/color.h"
#include "engine/render/renderer.h"

namespace corvane::engine {

class ModelRenderer;

/// A soft dark patch on the level ground below its object. All shadows of a scene share one draw call.
///
/// Template fields: size, color, ground, model.
class BlobShadow final : public Renderer {
 public:
  /// Above floor marks at lower orders, below everything at the default order.
  static constexpr int SortingOrder = -10;

  static void Describe(Fields<BlobShadow>& f);

  void Submit(RenderQueue& queue) override;

  /// Across and along the object, in metres.
  glm::vec2 Size{2.6f};
  Color Tint = Color::Black.WithAlpha(0.7f);
  /// The ground's height in the world, above which the shadow pales. Without it the object stands on the ground.
  std::optional<float> Ground;
  /// The shadow fades and vanishes with this model. By default, the one on the same object.
  Ref<ModelRenderer> Caster;

 private:
  void Awake() override;
};

}  // namespace corvane::engine
