/*
 * Collects the text of a join application for one team and sends it through the teams controller.
 * The team id lives from Show to Hide.
 */
#include "game/social/teams/team_application_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "game/social/teams/i_teams_controller.h"

namespace corvane::social {

CORVANE_COMPONENT(TeamApplicationPanel);

void TeamApplicationPanel::Describe(Fields<TeamApplicationPanel>& f) {
  f("messageInputField", &TeamApplicationPanel::_messageInputField).Required();
  f.Operation("Send", &TeamApplicationPanel::Send);
  f.Operation("Close", &TeamApplicationPanel::Hide);
  f.Operation("Dismiss", &TeamApplicationPanel::Hide);
}

void TeamApplicationPanel::Show(const std::string& teamId) {
  // An empty id is logged and leaves the panel as it was, since Send would have no team to
  // address.
  if (teamId.empty()) return Log::Info("TeamApplicationPanel: Data is null!");
  _teamId = teamId;
  _messageInputField->SetText("");
  SetActive(true);
}

void TeamApplicationPanel::Hide() {
  _teamId.clear();
  _messageInputField->SetText("");
  SetActive(false);
}

// Passes the text on as typed, even when empty, and leaves the panel open.
void TeamApplicationPanel::Send() {
  _teamsController->JoinTeam(_teamId, _messageInputField->Text());
}

}  // namespace corvane::social
