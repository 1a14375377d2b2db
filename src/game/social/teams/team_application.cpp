/*
 * Fills one application entry from a TeamRequest and keeps a copy for Request(). SetData also
 * shows the entry, so callers need no separate Show.
 */
#include "game/social/teams/team_application.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/social/teams/team_player_panel.h"

namespace corvane::social {

CORVANE_COMPONENT(TeamApplication);

void TeamApplication::Describe(Fields<TeamApplication>& f) {
  f("teamPlayerPanel", &TeamApplication::_teamPlayerPanel).Required();
  f("applicationMessageTextShort", &TeamApplication::_applicationMessageTextShort).Required();
}

void TeamApplication::SetData(TeamPagePanel& page, const TeamRequest& request) {
  _teamRequest = request;
  _teamPlayerPanel->SetApplicationData(page, request);
  _applicationMessageTextShort->SetText(request.Message);
  Show();
}

// Drops the request as well, so Request() is empty afterwards. Show alone does not bring it back;
// only SetData does.
void TeamApplication::Hide() {
  _teamRequest.reset();
  SetActive(false);
}

}  // namespace corvane::social
