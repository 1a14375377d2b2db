/*
 * Loads the sprite under a key such as "Emoji[coin]", and turns an AssetError into an empty
 * picture.
 */
#include "engine/text/inline_sprites.h"

#include "core/log.h"
#include "engine/assets/catalogue.h"

namespace corvane::engine {

Sprite FindInlineSprite(std::string_view name) {
  try {
    return Assets().LoadSpriteNow(fmt::format("Emoji[{}]", name));
  } catch (const AssetError& error) {
    Log::Error("{}", error.what());
    return {};
  }
}

}  // namespace corvane::engine
