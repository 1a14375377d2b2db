/*
 * Registers the battle playback services with the container and ties the Battle state to its view.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/installers.h"
#include "game/battle/playback/battle_playback_controller.h"
#include "game/battle/playback/battle_resource_handler.h"
#include "game/data/assets/i_database_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "platform/platform_services.h"

namespace corvane::battle {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<BattleResourceHandler>().As<IBattleResourceHandler>();
  // One binding answers for all three interfaces, so code that only follows progress can ask for
  // IBattleProgress and need not know the controller.
  container.Bind<BattlePlaybackController>().As<IBattlePlaybackController, IBattleProgress, IDisposable>();
  // The state given here is what a request must name to bring up the battle view.
  app::BindLocalView(container, app::States::Battle, "battle/battle_view");
}

}  // namespace

CORVANE_INSTALLER(Playback, Install);

}  // namespace corvane::battle
