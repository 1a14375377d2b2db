/*
 * Binds the formation screen's parts in the container: the stage, battle and formation services
 * behind their interfaces, then the unit card factory, the view and the details popup. `Install`
 * is handed to `CORVANE_INSTALLER` under the name `Formation`.
 */
#include "core/container.h"
#include "engine/scene/bindings.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/installers.h"
#include "game/app/views/backdrops.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/backend/modules/i_squad_module.h"
#include "game/battle/flow/battle_controller.h"
#include "game/battle/flow/battle_stage.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/unit_details_popup.h"
#include "game/battle/flow/formation_controller.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::battle {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<BattleStage>().As<IBattleStage>();
  container.Bind<BattleController>().As<IBattleController>();
  // Its constructor takes `IBattleStage` and `IBattleController`, bound just above, but also the
  // squad, challenge, resource and guard loading interfaces, which this function does not bind.
  container.Bind<FormationController>().As<IFormationController, IDisposable>().NonLazy();
  engine::BindTemplateFactory<FormationPanelUnit::Factory>(container, "formation/unit_card");
  // `States::Formation` is the state that a `ChangeViewSignal` carries to open this screen.
  app::BindLocalView(container, app::States::Formation, "formation/formation_view");
  ui::BindPopup<UnitDetailsPopup>(container, "formation/unit_details_popup");
}

}  // namespace

CORVANE_INSTALLER(Formation, Install);

}  // namespace corvane::battle
