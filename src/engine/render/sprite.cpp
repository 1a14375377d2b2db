/*
 * Makes a sprite of a whole texture and turns fractions of a picture into texture coordinates on
 * its page.
 */
#include "engine/render/sprite.h"

namespace corvane::engine {

Sprite Sprite::FromTexture(TexturePtr texture, float scale) {
  if (!texture) return {};
  return {
      .Name = texture->Name(), .Page = texture, .Region = Rect::FromMinMax({0, 0}, texture->Size()), .Scale = scale};
}

glm::vec2 Sprite::UvAt(glm::vec2 fraction) const {
  // Fractions count upwards and the page's rows downwards, so y is flipped before the region is
  // asked.
  return Page ? Region.PointAt({fraction.x, 1 - fraction.y}) / Page->Size() : glm::vec2(0);
}

}  // namespace corvane::engine
