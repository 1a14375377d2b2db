#pragma once

#include <string>

#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace corvane::engine {

struct ShapeStyle;

/// A named part of a texture. A value that keeps its texture alive; the default one is "no picture" and reads false.
struct Sprite {
  std::string Name;
  TexturePtr Page;
  /// In pixels from the top left of the page.
  Rect Region;
  /// The edges that do not stretch when the sprite is sliced, in pixels.
  Insets Border;
  /// Pixels a canvas unit.
  float Scale = 1;
  /// Set instead of the page for a picture that the interface draws as geometry.
  std::shared_ptr<const ShapeStyle> Shape;

  /// The whole of `texture`.
  static Sprite FromTexture(TexturePtr texture, float scale = 1);

  explicit operator bool() const { return Page || Shape; }
  bool operator==(const Sprite&) const = default;

  /// The natural size in canvas units.
  glm::vec2 Size() const { return Region.Size() / Scale; }
  /// The texture coordinate at a fraction of the picture: (0, 0) is its bottom left and (1, 1) its top right.
  glm::vec2 UvAt(glm::vec2 fraction) const;
};

}  // namespace corvane::engine
