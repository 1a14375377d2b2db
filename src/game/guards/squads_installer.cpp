#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/i_feature_controller.h"
#include "game/app/installers.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/guards/equipment_controller.h"
#include "game/guards/guard_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::guards {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<GuardSquadController>().As<ISquadController>().NonLazy();
  container.Bind<EquipmentController>().As<IEquipmentController>().NonLazy();
}

}  // namespace

// With the items, so that the squad stands before any later area hears of the character.
CORVANE_INSTALLER(Items, Install);

}  // namespace corvane::guards
