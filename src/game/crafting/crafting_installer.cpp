/*
 * Binds the crafting services to their interfaces and the collection view to its app state, then
 * registers that function as the area's installer.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/installers.h"
#include "game/backend/account/i_character_controller.h"
#include "game/crafting/backend_crafting_module.h"
#include "game/crafting/crafting_service.h"
#include "game/crafting/dismantling_service.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/crafting/item_collection_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"

namespace corvane::crafting {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<BackendCraftingModule>().As<IBackendCraftingModule>();
  // The crafting and dismantling services subscribe to the inventory in their constructors, so
  // their reports are heard only once they exist; hence NonLazy.
  container.Bind<CraftingService>().As<ICraftingService>().NonLazy();
  // Bound under its own class as well, so either type can be requested.
  container.Bind<DismantlingService>().As<DismantlingService, IDismantlingService>().NonLazy();
  container.Bind<ItemCollectionService>().As<ItemCollectionService, IItemCollectionService>();
  app::BindLocalView(container, app::States::Collection, "collection/collection_view");
}

}  // namespace

CORVANE_INSTALLER(Crafting, Install);

}  // namespace corvane::crafting
