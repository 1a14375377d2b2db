/*
 * Fills one localized text with the details of a server when its popup is shown. The server comes
 * with the signal, while the character is looked up in the current account by the server's
 * instance id.
 */
#include "game/backend/account/screens/server_info_popup.h"

#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/text/rich_text.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/screens/server_card.h"

namespace corvane::backend {

CORVANE_COMPONENT(ServerInfoPopup);

void ServerInfoPopup::Describe(Fields<ServerInfoPopup>& f) {
  f.Base<BasePopup>();
  f("info", &ServerInfoPopup::_info).Required();
}

void ServerInfoPopup::Show(Signal signal) {
  const ServerInfo& server = signal.Server;
  const auto account = _account->Account();
  // Null both without an account and for an account with no character there; the name is then
  // shown as "-".
  const CharacterOverview* character = account ? account->PlayerInstances.Find(server.InstanceId) : nullptr;
  // A server with 120 of 500 places taken sets the nominator to 120 and the denominator to 500.
  _info->SetParameter("SEGMENT", engine::Verbatim(server.DisplayName))
      .SetParameter("NAME", character ? engine::Verbatim(character->DisplayName) : "-")
      .SetParameter("COUNTRY", ToUpper(server.Country))
      .SetParameter("AMOUNT_NOMINATOR", std::to_string(server.CurrentPlayers))
      .SetParameter("AMOUNT_DENOMINATOR", std::to_string(server.MaxPlayers))
      .SetParameter("DATE_SHORT", CreationDateText(server));
}

}  // namespace corvane::backend
