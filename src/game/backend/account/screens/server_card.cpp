/*
 * Shows a server as a card and keeps the selection marks of the cards in step over the signal bus.
 * `OnCreate` fills the card from its `ServerInfo`, and a tap fires a signal with that server.
 * Subscribed cards, the sender among them, then compare it with their own server and set their
 * mark.
 */
#include "game/backend/account/screens/server_card.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/theme.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/app/model/date_time_helper.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::backend {

// Both limits are exclusive. With room for 100, 80 players give "danger", 50 give "action" and 20
// give "good".
engine::Color PopulationColor(const ServerInfo& server) {
  constexpr float Crowded = 0.7f;
  constexpr float Busy = 0.33f;
  // A maximum of 0 is taken as 1, which avoids a division by zero: an empty server of that kind
  // has a share of 0.
  const float share = static_cast<float>(server.CurrentPlayers) / static_cast<float>(std::max(server.MaxPlayers, 1));
  if (share > Crowded) return engine::ThemeColor("danger");
  return engine::ThemeColor(share > Busy ? "action" : "good");
}

std::string CreationDateText(const ServerInfo& server) {
  return data::LocalizationHelper::FormatLocalDate(app::DateTimeHelper::ToDateTime(server.CreationDate, false),
                                                   "dd-MM-yy");
}

CORVANE_COMPONENT(ServerCard);

void ServerCard::Describe(Fields<ServerCard>& f) {
  f("country", &ServerCard::_country).Required();
  f("serverName", &ServerCard::_serverName).Required();
  f("creationDate", &ServerCard::_creationDate).Required();
  f("flag", &ServerCard::_flag).Required();
  f("population", &ServerCard::_population).Required();
  f("selection", &ServerCard::_selection).Required();
  f.Operation("Choose", &ServerCard::Select);
  f.Operation("ShowInfo", &ServerCard::ShowInfo);
}

void ServerCard::Construct() {
  _signalBus->Subscribe(this, &ServerCard::OnSelectedCard);
}

void ServerCard::OnCreate(ServerInfo info) {
  _info = std::move(info);
  _country->SetText(ToUpper(_info.Country));
  _serverName->SetText(_info.DisplayName);
  _creationDate->SetText(CreationDateText(_info));
  _population->SetColor(PopulationColor(_info));
  _flag->SetSprite(_localization->GetFlag(_info.Country));
}

void ServerCard::Select() {
  // The card does not mark itself here; its mark changes in `OnSelectedCard` when the signal comes
  // round.
  _signalBus->Fire(Signal{_info});
}

void ServerCard::ShowInfo() {
  // Selecting comes first, so the popup tells of the server that is now marked.
  Select();
  _signalBus->Fire(ServerInfoPopupSignal{_info});
}

void ServerCard::OnSelectedCard(const Signal& signal) {
  // Compared by instance id, so a card with another id loses its mark in the same step.
  _selection->SetActive(signal.Server.InstanceId == _info.InstanceId);
}

}  // namespace corvane::backend
