#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace corvane::engine {

// The picture of a <sprite> tag, from the sheet "Emoji". A missing one is empty, and is logged as an error.
Sprite FindInlineSprite(std::string_view name);

}  // namespace corvane::engine
