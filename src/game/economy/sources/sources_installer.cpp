/*
 * Binds SourceController in the container under the interface ISourceController, so that other
 * code depends on the interface alone; NonLazy has it built along with the container's setup
 * instead of at the first request for it.
 */
#include "core/container.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/installers.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_source_module.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/sources/source_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "platform/platform_services.h"

namespace corvane::economy {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<SourceController>().As<ISourceController>().NonLazy();
}

}  // namespace

CORVANE_INSTALLER(Sources, Install);

}  // namespace corvane::economy
