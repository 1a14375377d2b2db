/*
 * Shows one join request in full and passes the officer's decision to the team page, which is
 * handed the request and team ids. SetView must run before Show, because Show already dereferences
 * the page.
 */
#include "game/social/teams/team_application_approval_panel.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/social/teams/team_page_panel.h"
#include "game/social/teams/team_player_panel.h"
#include "game/social/teams/teams_view.h"
#include "game/ui/kelmar_button.h"

namespace corvane::social {

CORVANE_COMPONENT(TeamApplicationApprovalPanel);

void TeamApplicationApprovalPanel::Describe(Fields<TeamApplicationApprovalPanel>& f) {
  f("playerPanel", &TeamApplicationApprovalPanel::_playerPanel).Required();
  f("messageText", &TeamApplicationApprovalPanel::_messageText).Required();
  f("acceptButton", &TeamApplicationApprovalPanel::_acceptButton).Required();
  f.Operation("Accept", &TeamApplicationApprovalPanel::Accept);
  f.Operation("Decline", &TeamApplicationApprovalPanel::Decline);
  f.Operation("Close", &TeamApplicationApprovalPanel::Hide);
  f.Operation("Dismiss", &TeamApplicationApprovalPanel::Hide);
}

void TeamApplicationApprovalPanel::Show(const TeamRequest& request, bool isFull) {
  // The copy outlives the caller's request, and Hide leaves it in place; Accept and Decline read
  // their ids from it.
  _teamRequest = request;
  _playerPanel->SetApprovalData(request, *_teamPage);
  _messageText->SetText(request.Message);
  // A full team blocks accepting only; declining stays possible.
  _acceptButton->SetInteractable(!isFull);
  SetActive(true);
}

// Does nothing until a request has been shown. The panel does not close itself here.
void TeamApplicationApprovalPanel::Accept() {
  if (_teamRequest) _teamPage->ApplicationAccepted(_teamRequest->RequestID, _teamRequest->TeamId);
}

void TeamApplicationApprovalPanel::Decline() {
  if (_teamRequest) _teamPage->ApplicationDeclined(_teamRequest->RequestID, _teamRequest->TeamId);
}

void TeamApplicationApprovalPanel::SetView(TeamPagePanel& page) {
  _teamPage = page;
}

}  // namespace corvane::social
