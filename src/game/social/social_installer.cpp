/*
 * Registers the social feature with the dependency container: the chat module, the teams
 * controller and the chat services behind their interfaces, then the teams and chat views for
 * their app states. CORVANE_INSTALLER at the end ties Install to the name Social.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/installers.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_teams_module.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/social/backend_chat_module.h"
#include "game/social/chat/chat_service.h"
#include "game/social/i_backend_chat_module.h"
#include "game/social/teams/teams_controller.h"
#include "platform/platform_services.h"

namespace corvane::social {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<BackendChatModule>().As<IBackendChatModule>();
  container.Bind<TeamsController>().As<ITeamsController>().NonLazy();
  // Each key is used twice, as the argument of Bind and as the id, so two services can share
  // IChatService and still be told apart.
  for (const std::string_view key : {IChatService::InstanceKey, IChatService::TeamKey}) {
    container.Bind<ChatService>(std::string(key)).As<IChatService>().WithId(std::string(key)).NonLazy();
  }
  app::BindLocalView(container, app::States::Teams, "social/teams_view");
  app::BindLocalView(container, app::States::Chat, "social/chat_view");
}

}  // namespace

CORVANE_INSTALLER(Social, Install);

}  // namespace corvane::social
