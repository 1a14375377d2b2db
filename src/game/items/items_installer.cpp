/*
 * Binds the services behind items, stats, inventory and loot drops, together with the cards, the
 * stat rows and the drop limit popup that show them. The inventory is the one binding with a
 * factory method of its own, as it has to be connected to the transaction controller.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/installers.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_equipment_module.h"
#include "game/backend/modules/i_mission_module.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/game_item_service.h"
#include "game/items/inventory_controller.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/refresh_drop_limit_popup.h"
#include "game/items/stat_service.h"
#include "game/items/widgets/stat.h"
#include "game/ui/cards/equipment_card.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/cards/item_icon_loading_service.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::items {
namespace {

// Connects the inventory before handing it out, so whoever receives it gets one that already
// follows the transactions.
Owned<InventoryController> MakeInventory(Container& container) {
  auto inventory = container.Instantiate<InventoryController>();
  inventory->Subscribe(*container.Resolve<backend::ITransactionController>());
  return inventory;
}

void Install(Container& container, const app::InstallPlaces& places) {
  container.Bind<GameItemService>().As<IGameItemService, IInitializable, IDisposable>().NonLazy();
  container.Bind<StatService>().As<IStatService>();
  // The inventory is filled by a bus signal that its constructor subscribes to. Created at first
  // use instead, it could miss the character data.
  container.BindMethod<InventoryController>(&MakeInventory).As<IInventoryController>().NonLazy();
  // Needs the two lifetime interfaces because the service attaches its character handlers in
  // `Initialize` and removes them in `Dispose`, not in its constructor.
  container.Bind<LootDropTableService>().As<LootDropTableService, ILootDropTableService, IInitializable, IDisposable>();
  container.Bind<ui::ItemIconLoadingService>();
  engine::BindTemplatePool<ui::ItemCard::Pool>(container, "items/item_card", places.Root);
  engine::BindTemplateFactory<Stat::Factory>(container, "items/stat");
  ui::BindEquipmentCards(container, places.Root);
  ui::BindPopup<RefreshDropLimitPopup>(container, "items/refresh_drop_limit_popup");
}

}  // namespace

CORVANE_INSTALLER(Items, Install);

}  // namespace corvane::items
