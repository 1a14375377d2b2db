/*
 * Awaits the icons one at a time and returns those that were found, keyed by id.
 */
#include "game/ui/cards/item_icon_loading_service.h"

#include "game/data/assets/ui_asset_service.h"

namespace corvane::ui {

Async<std::map<std::string, engine::Sprite>> ItemIconLoadingService::Get(std::vector<std::string> iconIds) {
  std::map<std::string, engine::Sprite> icons;
  for (const std::string& id : iconIds) {
    // Only found icons are stored, so a repeated id without a picture is requested again.
    if (icons.contains(id)) continue;
    if (const engine::Sprite icon = co_await _assets.GetItemIcon(id)) icons.emplace(id, icon);
  }
  co_return icons;
}

}  // namespace corvane::ui
