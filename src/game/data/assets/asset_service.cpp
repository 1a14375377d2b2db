/*
 * Passes sprite and atlas requests on to the engine's asset catalogue; sheet "Icons" and name
 * "gear" are first joined into the one key "Icons[gear]".
 */
#include "game/data/assets/asset_service.h"

#include "engine/assets/catalogue.h"

namespace corvane::data::AssetService {

Async<engine::Sprite> GetSprite(std::string sheet, std::string name) {
  return GetSprite(sheet + "[" + name + "]");
}

Async<engine::Sprite> GetSprite(std::string key) {
  return engine::Assets().LoadSprite(std::move(key));
}

Async<std::shared_ptr<const engine::Atlas>> GetSpriteAtlas(std::string name) {
  return engine::Assets().Load<engine::Atlas>(std::move(name));
}

}  // namespace corvane::data::AssetService
