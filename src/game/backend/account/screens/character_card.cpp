#include "game/backend/account/screens/character_card.h"

#include "core/format.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/backend/account/screens/server_card.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/i_salary_service.h"

namespace corvane::backend {

CORVANE_COMPONENT(Character_Card);

void Character_Card::Describe(Fields<Character_Card>& f) {
  f("commander", &Character_Card::_commander).Required();
  f("level", &Character_Card::_level).Required();
  f("arenaRank", &Character_Card::_arenaRank).Required();
  f("starRating", &Character_Card::_starRating).Required();
  f("team", &Character_Card::_team).Required();
  f("serverName", &Character_Card::_serverName).Required();
  f("rank", &Character_Card::_rank).Required();
  f("population", &Character_Card::_population).Required();
  f("selection", &Character_Card::_selection).Required();
  f("activeMark", &Character_Card::_activeMark).Required();
  f.Operation("ShowInfo", &Character_Card::ShowInfo);
  f.Operation("ShowServerInfo", &Character_Card::ShowServerInfo);
}

void Character_Card::Construct() {
  _signalBus->Subscribe(this, &Character_Card::OnSelectedCard);
}

void Character_Card::OnCreate(CharacterOverview overview, std::optional<ServerInfo> server) {
  _overview = std::move(overview);
  _server = std::move(server);

  _commander->SetText(_overview.DisplayName);
  _level->SetText(data::LocalizationHelper::FormatLevel(static_cast<int>(_overview.PlayerLevel)));
  _arenaRank->SetText(_overview.Rank > 0 ? std::to_string(_overview.Rank) : "-");
  _starRating->SetText(FormatNumber(_overview.AvgStarRating, "F2", data::LocalizationHelper::CurrentCulture()));
  _team->SetText(_overview.Team ? _overview.Team->Tag() : "");
  _serverName->SetText(_server ? _server->DisplayName : _overview.Instance);
  if (_server) _population->SetColor(PopulationColor(*_server));
  data::ShowSprite(_rank, _assets->GetRank(_salary ? std::max(_salary->Index(), 0) : 0));
}

void Character_Card::MarkActive() {
  _activeMark->SetActive(true);
}

void Character_Card::ShowInfo() {
  _signalBus->Fire(Signal{_overview});
}

void Character_Card::ShowServerInfo() {
  if (!_server) return;
  _signalBus->Fire(ServerCard::Signal{*_server});
  _signalBus->Fire(ServerInfoPopupSignal{*_server});
}

void Character_Card::OnSelectedCard(const Signal& signal) {
  _selection->SetActive(signal.Overview.Instance == _overview.Instance);
}

}  // namespace corvane::backend
