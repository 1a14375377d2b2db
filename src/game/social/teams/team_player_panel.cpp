/*
 * Shows one person in a pooled row that can be refilled as a member, an applicant in the list, or
 * the subject of an edit or approval panel. Each fill stores what it was given, switches every
 * button off, and then turns on those that suit the mode and the player's rank. The button
 * handlers act on that stored record and pass the action to the team page, so the row itself
 * changes nothing about the team.
 */
#include "game/social/teams/team_player_panel.h"

#include "core/clock.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/theme.h"
#include "engine/text/icon.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/selectable.h"
#include "game/app/model/date_time_helper.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/localization/localization_helper.h"
#include "game/social/teams/team_page_panel.h"
#include "game/social/teams/teams_view.h"
#include "game/ui/label_timer.h"

namespace corvane::social {
namespace {

constexpr Logger RowLog("TeamPlayerPanel: ");

struct RankLook {
  const char* Term;
  const char* Icon;
  const char* Colour;
};

// None has no look. Callers take the empty result as the sign to hide the rank altogether.
std::optional<RankLook> LookOf(TeamMemberType type) {
  switch (type) {
    case TeamMemberType::Leader: return RankLook{"Interface/Teams/page_teamleader", "crown", "action"};
    case TeamMemberType::Officer: return RankLook{"Interface/Teams/page_officer", "star", "accent"};
    case TeamMemberType::Member: return RankLook{"Interface/Teams/page_member", "account", "dim"};
    case TeamMemberType::None: break;
  }
  return std::nullopt;
}

// An object without a Selectable is left as it is.
void SetInteractable(const Ref<engine::SceneObject>& button, bool interactable) {
  if (auto selectable = button->GetComponent<engine::Selectable>()) selectable->SetInteractable(interactable);
}

}  // namespace

CORVANE_COMPONENT(TeamPlayerPanel);

void TeamPlayerPanel::Describe(Fields<TeamPlayerPanel>& f) {
  f("playerNameText", &TeamPlayerPanel::_playerNameText).Required();
  f("playerRoleText", &TeamPlayerPanel::_playerRoleText).Required();
  f("playerLevelText", &TeamPlayerPanel::_playerLevelText).Required();
  f("playerPowerLevelText", &TeamPlayerPanel::_playerPowerLevelText).Required();
  f("playerOnlineStatusText", &TeamPlayerPanel::_playerOnlineStatusText).Required();
  f("lastSeenTimer", &TeamPlayerPanel::_lastSeenTimer).Required();
  f("playerRoleIcon", &TeamPlayerPanel::_playerRoleIcon).Required();
  f("infoButton", &TeamPlayerPanel::_infoButton).Required();
  f("editButton", &TeamPlayerPanel::_editButton).Required();
  f("leaveTeamButton", &TeamPlayerPanel::_leaveTeamButton).Required();
  f("viewApplicationButton", &TeamPlayerPanel::_viewApplicationButton).Required();
  f("closeButton", &TeamPlayerPanel::_closeButton).Required();
  f.Operation("OnEdit", &TeamPlayerPanel::OnEdit);
  f.Operation("OnLeave", &TeamPlayerPanel::OnLeave);
  f.Operation("OnViewApplication", &TeamPlayerPanel::OnViewApplication);
  f.Operation("OnClose", &TeamPlayerPanel::OnClose);
}

void TeamPlayerPanel::HideButtons() {
  // The timer shares the status label. Left running from an offline member, it would go on writing
  // over the text of whoever the reused row shows next.
  _lastSeenTimer->TerminateTimer();
  for (const auto& button : {_infoButton, _editButton, _leaveTeamButton, _viewApplicationButton, _closeButton})
    button->SetActive(false);
  SetInteractable(_infoButton, false);
}

void TeamPlayerPanel::SetData(const TeamMember& member, TeamPagePanel& page, bool isEditTeamMemberMode) {
  _teamPage = page;
  _teamMember = member;
  _teamRequest.reset();
  _isEditMode = isEditTeamMemberMode;
  HideButtons();
  _playerNameText->SetText(member.TrimmedName());
  _playerLevelText->SetText(std::to_string(member.Level));

  const std::string own = _characterController->Id();
  if (_isEditMode) {
    _closeButton->SetActive(true);
  } else if (page.MyRoleInTeam() == TeamMemberType::Leader && member.PlayerID == own) {
    _infoButton->SetActive(true);
    _editButton->SetActive(true);
    // The leader sees the edit button on their own row but cannot press it, and is offered no
    // leave button.
    SetInteractable(_editButton, false);
  } else if (member.PlayerID == own) {
    _leaveTeamButton->SetActive(true);
    _infoButton->SetActive(page.MyRoleInTeam() == TeamMemberType::Officer);
  } else {
    _infoButton->SetActive(true);
    _editButton->SetActive(page.CanEditTeamMembers());
    // Set explicitly because a reused row may have been the leader's own, where the button was
    // disabled.
    SetInteractable(_editButton, true);
  }

  _playerPowerLevelText->SetText(data::LocalizationHelper::FormatStatsNumber(static_cast<float>(member.PowerLevel)));
  if (member.IsOnline) {
    _playerOnlineStatusText->SetTerm("Interface/Teams/page_online");
  } else {
    // The term is emptied for an offline member because the timer fills this label with the time
    // since LastSeen.
    _playerOnlineStatusText->SetTerm("");
    _lastSeenTimer->Timer().SetTimerCountUp(app::DateTimeHelper::ToDateTime(member.LastSeen, false));
  }
  SetTeamMemberRole(member.TeamMemberType());
  // Comes last: being shown is what marks the row as taken in the page's pool.
  Show();
}

// The part common to both applicant modes. It leaves the row's visibility and its page to the
// caller, which also turns on the one button it wants afterwards, since HideButtons has just
// cleared them all. Emptying _teamMember makes OnEdit do nothing on such a row.
void TeamPlayerPanel::ShowApplicant(const TeamRequest& request) {
  _teamMember.reset();
  _teamRequest = request;
  _isEditMode = false;
  HideButtons();
  _playerNameText->SetText(request.TrimmedName());
  _playerLevelText->SetText(std::to_string(request.Level));
  _playerPowerLevelText->SetText(data::LocalizationHelper::FormatStatsNumber(static_cast<float>(request.PowerLevel)));
  _playerOnlineStatusText->SetTerm("").GetLabel().SetText("");
  SetTeamMemberRole(TeamMemberType::None);
}

void TeamPlayerPanel::SetApplicationData(TeamPagePanel& page, const TeamRequest& request) {
  _teamPage = page;
  ShowApplicant(request);
  _viewApplicationButton->SetActive(true);
  Show();
}

void TeamPlayerPanel::SetApprovalData(const TeamRequest& request, TeamPagePanel& page) {
  _teamPage = page;
  ShowApplicant(request);
  _closeButton->SetActive(true);
  Show();
}

void TeamPlayerPanel::SetTeamMemberRole(TeamMemberType type) {
  const auto look = LookOf(type);
  _playerRoleIcon->Node().SetActive(look.has_value());
  if (!look) {
    // Both the term and the text are cleared, so no rank of an earlier member stays on a reused
    // row.
    _playerRoleText->SetTerm("").GetLabel().SetText("");
    return;
  }
  _playerRoleIcon->SetIcon(look->Icon);
  _playerRoleIcon->SetColor(engine::ThemeColor(look->Colour));
  _playerRoleText->SetTerm(look->Term);
  _playerRoleText->GetLabel().SetColor(engine::ThemeColor(look->Colour));
}

void TeamPlayerPanel::OnEdit() {
  if (_teamPage && _teamMember) _teamPage->OnEditTeamMember(*_teamMember);
}

void TeamPlayerPanel::OnLeave() {
  if (_teamPage) _teamPage->OnLeaveButtonClick();
}

void TeamPlayerPanel::OnViewApplication() {
  if (!_teamRequest) return RowLog.Info("Team request is null!");
  if (_teamPage) _teamPage->OnViewApplicationButtonClick(*_teamRequest);
}

void TeamPlayerPanel::OnClose() {
  if (!_teamPage) return RowLog.Info("Team page is null");
  // The close button serves two panels. The flag is true only after SetData in edit mode and
  // ShowApplicant resets it, so an approval row closes the approval.
  _isEditMode ? _teamPage->CloseMemberEdit() : _teamPage->CloseApplicationApproval();
}

}  // namespace corvane::social
