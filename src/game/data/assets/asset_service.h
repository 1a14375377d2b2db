#pragma once

#include <memory>
#include <string>

#include "core/async.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite.h"

/// Loads from the asset catalogue. Each fails with `engine::AssetError` for an unknown key; `UiAssetService` does not.
namespace corvane::data::AssetService {

Async<engine::Sprite> GetSprite(std::string sheet, std::string name);
/// By the whole key: "Sheet[name]".
Async<engine::Sprite> GetSprite(std::string key);
Async<std::shared_ptr<const engine::Atlas>> GetSpriteAtlas(std::string name);

}  // namespace corvane::data::AssetService
