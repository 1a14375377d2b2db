#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"

namespace corvane::ui::UIHelper {

/// Shows the sprite in place of the image's own; without one, the image turns invisible.
void SetOverrideAndColor(engine::Image& image, engine::Sprite sprite);

}  // namespace corvane::ui::UIHelper
