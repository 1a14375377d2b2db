/*
 * Binds the account controllers to the interfaces through which other code asks for them. The
 * function only fills the container; the work starts when the container creates the objects and
 * runs those bound as `IInitializable`.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/installers.h"
#include "game/app/version_information.h"
#include "game/backend/account/account_management_controller.h"
#include "game/backend/account/authentication_controller.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/account/credential_controller.h"
#include "game/backend/account/gs_request_post_process.h"
#include "game/backend/account/holdings_resync.h"
#include "game/backend/account/player_state_sync_controller.h"
#include "game/backend/account/transaction_controller.h"
#include "game/backend/modules/i_common_module.h"
#include "game/backend/modules/i_player_module.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/i_loot_drop_table_service.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

// The places parameter has no name because no binding here needs one.
void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<CredentialController>().As<ICredentialsController>().NonLazy();
  container.Bind<AuthenticationController>().As<IAuthenticationController, IInitializable>();
  container.Bind<AccountManagementController>().As<IAccountManagementController, IInitializable>().NonLazy();
  container.Bind<CharacterController>()
      .As<ICharacterController, app::IGSInitialize, IInitializable, IDisposable>()
      .NonLazy();
  container.Bind<PlayerStateSyncController>().As<IPlayerStateSyncController, IInitializable>().NonLazy();
  container.Bind<TransactionController>().As<ITransactionController>().NonLazy();
  // Bound without an interface, so it can be resolved only by its own type; `NonLazy` has it
  // created even if nobody asks for it.
  container.Bind<GSRequestPostProcess>().NonLazy();
  container.Bind<HoldingsResync>().As<IInitializable>().NonLazy();
}

}  // namespace

// `Install` has internal linkage, so other source files cannot call it by name; this registration
// is what makes it reachable.
CORVANE_INSTALLER(Account, Install);

}  // namespace corvane::backend
