/*
 * Fills and drives the page of one team. SetView has to come first, then SetData, which works out
 * the player's own rank and from it decides which buttons, tabs and applications are shown. Rows
 * and applications come from two pools and are reused rather than destroyed: hiding an entry is
 * what gives it back. What the player does is handed to the view, and outcomes come back through
 * methods such as OnApplicationSent, which adjust the buttons without a new fill.
 */
#include "game/social/teams/team_page_panel.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/backend/account/i_character_controller.h"
#include "game/social/teams/team_application.h"
#include "game/social/teams/team_banner.h"
#include "game/social/teams/team_player_panel.h"
#include "game/social/teams/teams_view.h"
#include "game/ui/button_style.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/hideable_panel.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::social {
namespace {

constexpr Logger PageLog("TeamPagePanel: ");

/// The first entry not in use. A pool is made an entry at a time as the page first needs them, so that a page never
/// filled holds none; only growing past its size is worth a warning.
template <class T>
Ref<T> FreeOf(std::vector<Ref<T>>& pool, std::size_t size, const engine::Template& source,
              const Ref<engine::SceneObject>& parent, std::string_view what) {
  // A member row counts as taken by its own active flag, even while the page around it is hidden.
  // An entry is returned still hidden and the caller's fill shows it; two calls with no fill
  // between them would return the same one.
  for (const Ref<T>& entry : pool) {
    if (!entry->IsActive()) return entry;
  }
  const std::size_t before = pool.size();
  Ref<T> added = engine::Instantiate<T>(source, parent);
  added->Hide();
  pool.push_back(added);
  // With a size of 15 the first fifteen entries are added in silence and the sixteenth logs 15 =>
  // 16. The size is a threshold for the warning, not a limit.
  if (before >= size) PageLog.Warning("Expanding team {} pool! ({} => {})", what, before, pool.size());
  return added;
}

}  // namespace

CORVANE_COMPONENT(TeamPagePanel);

void TeamPagePanel::Describe(Fields<TeamPagePanel>& f) {
  f("teamBanner", &TeamPagePanel::_teamBanner).Required();
  f("teamDescription", &TeamPagePanel::_teamDescription).Required();
  f("descriptionBlock", &TeamPagePanel::_descriptionBlock).Required();
  f("teamLevelText", &TeamPagePanel::_teamLevelText).Required();
  f("teamLevelSlider", &TeamPagePanel::_teamLevelSlider).Required();
  f("teamMembersContainer", &TeamPagePanel::_teamMembersContainer).Required();
  f("teamApplicationsContainer", &TeamPagePanel::_teamApplicationsContainer).Required();
  f("teamLeaderTabsContainer", &TeamPagePanel::_teamLeaderTabsContainer).Required();
  f("memberRowTemplate", &TeamPagePanel::_memberRowTemplate).Required();
  f("applicationTemplate", &TeamPagePanel::_applicationTemplate).Required();
  f("editTeamButton", &TeamPagePanel::_editTeamButton).Required();
  f("joinTeamButton", &TeamPagePanel::_joinTeamButton).Required();
  f("applyTeamButton", &TeamPagePanel::_applyTeamButton).Required();
  f("withdrawTeamApplicationButton", &TeamPagePanel::_withdrawTeamApplicationButton).Required();
  f("teamMembersButton", &TeamPagePanel::_teamMembersButton).Required();
  f("teamApplicationsButton", &TeamPagePanel::_teamApplicationsButton).Required();
  f("memberAndApplicationsScrollRect", &TeamPagePanel::_memberAndApplicationsScrollRect).Required();
  f("membersPanel", &TeamPagePanel::_membersPanel).Required();
  f("applicationsPanel", &TeamPagePanel::_applicationsPanel).Required();
  f.Operation("EditTeam", &TeamPagePanel::OnEditTeam);
  f.Operation("JoinTeam", &TeamPagePanel::OnJoin);
  f.Operation("ApplyTeam", &TeamPagePanel::OnApply);
  f.Operation("WithdrawApplication", &TeamPagePanel::OnWithdraw);
  f.Operation("ShowMembers", &TeamPagePanel::ShowMembersTab);
  f.Operation("ShowApplications", &TeamPagePanel::ShowApplicationsTab);
}

// Asks the view's current team rather than _myTeamRole, which dates from the last SetData. Before
// SetView, or with no team loaded, the answer is false.
bool TeamPagePanel::AmITeamLeader() const {
  return _view && _view->CurrentTeamDetails() && _view->CurrentTeamDetails()->LeaderID == _characterController->Id();
}

Ref<TeamPlayerPanel> TeamPagePanel::FreeRow() {
  return FreeOf(_teamMembers, TeamMemberPoolSize, _memberRowTemplate, _teamMembersContainer, "member");
}

Ref<TeamApplication> TeamPagePanel::FreeApplication() {
  return FreeOf(_teamApplications, TeamApplicationsPoolSize, _applicationTemplate, _teamApplicationsContainer,
                "applications");
}

// Needs the view, which is dereferenced for the banner. The rank is settled before anything else
// because HasRights and each row's own SetData read it.
void TeamPagePanel::SetData(const TeamDetails& details) {
  const std::string own = _characterController->Id();
  const bool isMember = std::ranges::find(details.TeamMembers, own, &TeamMember::PlayerID) != details.TeamMembers.end();
  // The first match wins: a leader who is also in OfficerList or TeamMembers is still Leader, and
  // an officer who is also in the member list is Officer. A player found in none of the three gets
  // None, and with it no rights.
  _myTeamRole = details.LeaderID == own                                                    ? TeamMemberType::Leader
                : std::ranges::find(details.OfficerList, own) != details.OfficerList.end() ? TeamMemberType::Officer
                : isMember                                                                 ? TeamMemberType::Member
                                                                                           : TeamMemberType::None;

  _teamBanner->SetData(*_view, details, true);
  _teamDescription->SetText(details.Description);
  _descriptionBlock->SetActive(!IsBlank(details.Description));
  _teamLevelText->SetText(fmt::format("{}", details.Level));
  // The bar towards the next level is always shown empty.
  _teamLevelSlider->SetValue(0);
  // Gives the old rows back before new ones are taken. Without this, a team of 10 shown after a
  // team of 12 would leave 22 rows on the page.
  for (const auto& row : _teamMembers) row->Hide();

  for (const auto& button : {_joinTeamButton, _applyTeamButton, _withdrawTeamApplicationButton})
    button->Node().SetActive(false);
  // At most one of the three buttons shows, and none for a player who has a team. An open team
  // offers joining; a closed one offers withdrawing once applied, and applying otherwise.
  if (!_view->IsInTeam()) {
    (details.IsOpen           ? _joinTeamButton
     : details.AlreadyApplied ? _withdrawTeamApplicationButton
                              : _applyTeamButton)
        ->Node()
        .SetActive(true);
  }
  // A full team disables the button instead of hiding it. For an open team with room,
  // AlreadyApplied false and CanApplyOrJoin true, this is false and the join button can be
  // pressed.
  const bool closedToMe = details.IsFull() || details.AlreadyApplied || !details.CanApplyOrJoin;
  _applyTeamButton->SetInteractable(!closedToMe);
  _joinTeamButton->SetInteractable(!closedToMe);
  _withdrawTeamApplicationButton->SetInteractable(details.AlreadyApplied);

  _editTeamButton->Node().SetActive(HasRights());
  // An open team is joined directly, without an application to decide on, so even its leader gets
  // no tabs.
  _teamLeaderTabsContainer->SetActive(HasRights() && !details.IsOpen);
  ResetTabs();

  if (details.TeamMembers.empty()) PageLog.Info("Null or empty team member list!");
  for (const TeamMember& member : details.TeamMembers) FreeRow()->SetData(member, *this, false);

  for (const auto& entry : _teamApplications) entry->Hide();
  if (HasRights()) {
    for (const TeamRequest& request : details.TeamRequests) {
      if (request.Status != "PENDING") {
        PageLog.Info("Application status is {} => ignoring...", request.Status);
        continue;
      }
      FreeApplication()->SetData(*this, request);
    }
  }
}

void TeamPagePanel::ShowMembersTab() {
  if (_membersPanel->IsVisible()) return;
  SelectTab(false);
  // The two lists may cross as one slides out and the other in.
  StartRoutine(ui::SwitchPanels(_applicationsPanel, _membersPanel, true));
}

void TeamPagePanel::ShowApplicationsTab() {
  if (_applicationsPanel->IsVisible()) return;
  SelectTab(true);
  StartRoutine(ui::SwitchPanels(_membersPanel, _applicationsPanel, true));
}

void TeamPagePanel::SelectTab(bool applications) {
  _teamMembersButton->ChangeStyle(ui::ButtonStyle::Named(applications ? "plain" : "selected"));
  _teamApplicationsButton->ChangeStyle(ui::ButtonStyle::Named(applications ? "selected" : "plain"));
  PointListAt(applications ? _teamApplicationsContainer : _teamMembersContainer);
}

// Both tabs share one scroll view, so a change of tab swaps its content. The position is set anew
// each time, or one list would open at the offset left by the other.
void TeamPagePanel::PointListAt(const Ref<engine::SceneObject>& container) {
  _memberAndApplicationsScrollRect->SetContent(container->GetComponent<engine::RectTransform>());
  _memberAndApplicationsScrollRect->SetVerticalNormalizedPosition(1);
}

// Slides under way are stopped first, since a routine still running could move the panels again
// after they were set.
void TeamPagePanel::ResetTabs() {
  StopAllRoutines();
  _applicationsPanel->Hide(true);
  _membersPanel->Show(true);
  SelectTab(false);
}

void TeamPagePanel::Show() {
  SetActive(true);
  PointListAt(_teamMembersContainer);
  const Shared<TeamDetails>& team = _view->CurrentTeamDetails();
  if (!team) return PageLog.Info("Showing team page without team details!");
  // A copy of the id, because the callback below runs later, when the view's current team may be
  // another or gone.
  const std::string teamId = team->TeamID;
  const bool own = _view->OwnTeamId() == teamId;
  _view->Signals().Fire(ui::HeaderBackstepSignal{
      own ? "Interface/Teams/header-lobby-own" : "Interface/Teams/header-lobby",
      {this, [this, teamId] {
         // While the teams screen is current, stepping back reloads this team; from elsewhere it
         // switches to that screen instead.
         if (_view->IsCurrentScreen()) return _view->GetTeamDetails(teamId);
         _view->Signals().Fire(app::ChangeViewSignal{app::States::Teams, TeamsViewOnLoadData{}});
       }}});
}

void TeamPagePanel::Hide() {
  SetActive(false);
  for (const auto& row : _teamMembers) row->Hide();
  _teamBanner->Clear();
  PointListAt(_teamMembersContainer);
}

void TeamPagePanel::OnApplicationReceived(const TeamRequest& request) {
  if (!IsShowing() || !HasRights()) return;
  FreeApplication()->SetData(*this, request);
}

void TeamPagePanel::OnApplicationSent() {
  _applyTeamButton->Node().SetActive(false);
  _withdrawTeamApplicationButton->Node().SetActive(true);
  _withdrawTeamApplicationButton->SetInteractable(true);
  _teamBanner->OnApplicationSent();
}

void TeamPagePanel::ApplicationWithdrawn() {
  _withdrawTeamApplicationButton->Node().SetActive(false);
  const Shared<TeamDetails>& team = _view->CurrentTeamDetails();
  if (!team) return PageLog.Info("TeamDetails is null!");
  _applyTeamButton->Node().SetActive(true);
  _applyTeamButton->SetInteractable(!team->IsFull());
  _teamBanner->OnApplicationWithdrawn();
}

void TeamPagePanel::OnApplicationDeclined(const TeamRequest& request) {
  if (request.RequestID.empty() || request.TeamId.empty() || request.NewMemberID.empty())
    return PageLog.Info("Declined request is missing data!");
  for (const auto& entry : _teamApplications) {
    // The active check matters because a hidden entry may still hold the request of an earlier
    // fill.
    if (entry->IsActive() && entry->Request() && entry->Request()->RequestID == request.RequestID) {
      entry->Hide();
      break;
    }
  }
}

void TeamPagePanel::OnApplicationAccepted(const TeamRequest&) {
  // The screen reloads the team instead.
  PageLog.Warning("This does nothing!");
}

void TeamPagePanel::OnJoinTeamError(const std::string& code) {
  if (code.empty()) return PageLog.Info("Null or empty code");
  // Other codes are left alone here. For this one the join button is disabled at once, and the
  // team is loaded again once the notice is answered.
  if (code != "team-maxMember-level") return;
  _joinTeamButton->SetInteractable(false);
  const auto reload = [this] {
    if (const auto& team = _view->CurrentTeamDetails(); team && !team->TeamID.empty())
      _view->GetTeamDetails(team->TeamID);
  };
  _view->Signals().Fire(ui::NoticePopupSignal::OneButton(
      "", "Errors/team-maxMember-level", ui::NoticeButtonData{.OnClick = {this, reload}}, {this, reload}));
}

void TeamPagePanel::OnEditTeamMember(const TeamMember& member) {
  // Hands on the address of the caller's record. From a row that is its own _teamMember, which the
  // row's next fill overwrites.
  _view->EditTeamMember(&member);
}

void TeamPagePanel::OnLeaveButtonClick() {
  _view->LeaveTeam();
}

void TeamPagePanel::OnViewApplicationButtonClick(const TeamRequest& request) {
  _view->ShowApplication(&request);
}

void TeamPagePanel::CloseMemberEdit() {
  _view->CloseMemberEdit();
}

void TeamPagePanel::CloseApplicationApproval() {
  _view->CloseApplicationApproval();
}

void TeamPagePanel::ApplicationAccepted(const std::string& requestId, const std::string& teamId) {
  _view->ApplicationAccepted(requestId, teamId);
}

void TeamPagePanel::ApplicationDeclined(const std::string& requestId, const std::string& teamId) {
  _view->ApplicationDeclined(requestId, teamId);
}

void TeamPagePanel::OnEditTeam() {
  _view->EditTeam();
}

void TeamPagePanel::OnJoin() {
  _view->JoinTeam();
}

void TeamPagePanel::OnApply() {
  _view->ApplyTeam("");
}

void TeamPagePanel::OnWithdraw() {
  _view->WithdrawApplication();
}

void TeamPagePanel::SetView(TeamsView& view) {
  _view = view;
}

}  // namespace corvane::social
