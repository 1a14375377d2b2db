/*
 * Registers the settings screen and the help desk services beside it with the container. Each
 * controller is bound to its interface, so users such as the settings view depend on the interface
 * alone.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/help_desk/help_desk_controller.h"
#include "game/app/help_desk/support_controller.h"
#include "game/app/help_desk/support_ticket_panel.h"
#include "game/app/installers.h"
#include "game/app/settings/settings_controller.h"
#include "game/app/version_information.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/modules/i_player_module.h"
#include "game/data/sync/i_synced_collection_service.h"
#include "game/ui/popups/popup_manager.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

void Install(Container& container, const InstallPlaces&) {
  // Of the three controllers only this one is marked `NonLazy`; the help desk ones keep the
  // container's default.
  container.Bind<SettingsController>().As<ISettingsController>().NonLazy();
  container.Bind<HelpDeskController>().As<IHelpDeskController>();
  container.Bind<SupportController>().As<ISupportController>();
  BindLocalView(container, States::Settings, "account/settings_view");
  // The settings view opens this panel by firing `SupportTicketPanel::Signal`.
  ui::BindPopup<SupportTicketPanel>(container, "account/support_ticket");
}

}  // namespace

CORVANE_INSTALLER(Settings, Install);

}  // namespace corvane::app
