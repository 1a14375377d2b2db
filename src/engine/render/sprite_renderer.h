#pragma once

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace corvane::engine {

/// A flat, unlit picture in the world, centred on its object in the x-y plane: a tile's mark, a glow. Turn it by 90
/// degrees about x to lay it on the ground.
///
/// Template fields: sprite, color, size, blend, order.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Fields<SpriteRenderer>& f);

  void Submit(RenderQueue& queue) override;
  std::optional<Bounds> WorldBounds() const override;

  /// Nothing is drawn without one.
  Sprite Picture;
  Color Tint = Color::White;
  /// In metres, before the object's scale. Zero takes the picture's own size, at 100 canvas units a metre.
  glm::vec2 Size{0};
  BlendMode Blend = BlendMode::Alpha;
  int SortingOrder = 0;

 private:
  glm::vec2 DrawnSize() const;
};

}  // namespace corvane::engine
