#pragma once

#include "core/async.h"
#include "core/ref.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"

namespace corvane::data {

/// Shows a sprite in an image once it is loaded: `ShowSprite(_icon, _assets->GetItemIcon(item));`
///
/// The latest call for an image wins, so a recycled widget never shows a stale picture. The image is empty while it
/// waits. `ShowSprite(_icon, {})` empties it and drops what is under way. A missing image is ignored.
void ShowSprite(const Ref<engine::Image>& image, Async<engine::Sprite> sprite);
/// The same for the override sprite: the image's own shows while it waits, and when nothing comes.
void ShowOverrideSprite(const Ref<engine::Image>& image, Async<engine::Sprite> sprite);

}  // namespace corvane::data
