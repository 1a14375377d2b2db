/*
 * Hides an image through its alpha, testing the sprite before it is moved away.
 */
#include "game/ui/ui_helper.h"

#include "engine/ui/image.h"

namespace corvane::ui::UIHelper {

void SetOverrideAndColor(engine::Image& image, engine::Sprite sprite) {
  image.SetColor(engine::Color::White.WithAlpha(sprite ? 1 : 0));
  image.SetOverrideSprite(std::move(sprite));
}

}  // namespace corvane::ui::UIHelper
