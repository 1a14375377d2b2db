#include "engine/scene/bindings.h"
#include "game/app/installers.h"
#include "game/backend/account/screens/character_card.h"
#include "game/backend/account/screens/character_select_popup.h"
#include "game/backend/account/screens/register.h"
#include "game/backend/account/screens/server_card.h"
#include "game/backend/account/screens/server_info_popup.h"
#include "game/backend/account/screens/set_name_popup.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::backend {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  ui::BindPopup<Register>(container, "account/register");
  ui::BindPopup<SetNamePopup>(container, "account/set_name_popup");
  ui::BindPopup<CharacterSelectPopup>(container, "account/saved_logins");
  ui::BindPopup<ServerInfoPopup>(container, "account/server_info_popup");
  container.Bind<CommanderNameQuery>().As<app::ILoungePopup>();
  engine::BindTemplateFactory<ServerCard::Factory>(container, "account/server_card");
  engine::BindTemplateFactory<Character_Card::Factory>(container, "account/character_card");
}

}  // namespace

CORVANE_INSTALLER(Account, Install);

}  // namespace corvane::backend
