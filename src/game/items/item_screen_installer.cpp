/*
 * Binds what the item screen needs: the services and panel for finding items, the item view and
 * three popups. It adds to the container only and creates nothing by hand.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/installers.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/shop/i_shop_controller.h"
#include "game/items/find/find_item_service.h"
#include "game/items/find/find_routes.h"
#include "game/items/i_game_item_service.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/popups/item_info_popup.h"
#include "game/items/popups/item_short_info_popup.h"
#include "game/items/screen/item_transfer_popup.h"
#include "game/quests/service/i_quest_service.h"
#include "game/ui/find/find_panel.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::items {
namespace {

void Install(Container& container, const app::InstallPlaces& places) {
  container.Bind<FindItemService>();
  // Bound under the class as well as the interface, so either can be asked for.
  container.Bind<FindRoutes>().As<FindRoutes, IFindRoutes>();
  container.Bind<ui::SharedFindPanel>(places.Gui);
  app::BindLocalView(container, app::States::Item, "items/screen/item_view");
  ui::BindPopup<ItemTransferPopup, ItemTransferPopup::Manager>(container, "items/screen/transfer_popup");
  ui::BindPopup<ItemShortInfoPopup>(container, "items/short_info_popup");
  ui::BindPopup<ItemInfoPopup, ItemInfoPopup::Manager>(container, "items/info_popup");
}

}  // namespace

// Registered as `Crafting`, because the items area's other installer already takes the name
// `Items`. Both `Install` functions are local to their files, so they do not clash.
CORVANE_INSTALLER(Crafting, Install);

}  // namespace corvane::items
