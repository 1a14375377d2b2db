/*
 * Runs the teams screen by choosing which panel is visible and passing the player's actions to the
 * teams controller. Requests return nothing; their answers arrive through the events bound in
 * Subscribe, and the handlers then update the state and switch panels. _currentTeamDetails is the
 * team on the page, while _ownTeamId is the team the player belongs to, and the two may differ.
 * _searchPending marks a search without an answer, so that a failed one is not repeated without
 * end. Initialize has to run before OnLoad, because it gives the panels their view.
 */
#include "game/social/teams/teams_view.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/localization.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/social/teams/i_teams_controller.h"
#include "game/social/teams/team_application_approval_panel.h"
#include "game/social/teams/team_application_panel.h"
#include "game/social/teams/team_create_and_edit_panel.h"
#include "game/social/teams/team_member_edit_panel.h"
#include "game/social/teams/team_page_panel.h"
#include "game/social/teams/teams_search_panel.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::social {
namespace {

constexpr Logger ViewLog("TeamsView: ");

// These texts are compared with backend errors in OnTeamError and have to match them exactly. The
// rank text is compared with the message, since the code invalid-parameter alone does not say
// which parameter was refused.
constexpr std::string_view NameNotUnique = "team-name-not-unique";
constexpr std::string_view TeamMaxMemberLevel = "team-maxMember-level";
constexpr std::string_view RequestAlreadyProcessed = "team-request-already-processed";
constexpr std::string_view InvalidParameter = "invalid-parameter";
constexpr std::string_view AlreadyAtThatRank =
    "The team member you're trying to promote/demote is already at that rank.";
constexpr std::string_view ConfirmationHeader = "Interface/Teams/app_confirmation";

}  // namespace

CORVANE_COMPONENT(TeamsView);

void TeamsView::Describe(Fields<TeamsView>& f) {
  f.Base<BaseView>();
  f("searchTeamsPanel", &TeamsView::_searchTeamsPanel).Required();
  f("teamCreateAndEditPanel", &TeamsView::_teamCreateAndEditPanel).Required();
  f("teamPagePanel", &TeamsView::_teamPagePanel).Required();
  f("teamApplicationPanel", &TeamsView::_teamApplicationPanel).Required();
  f("teamApplicationApprovalPanel", &TeamsView::_teamApplicationApprovalPanel).Required();
  f("editTeamMemberPanel", &TeamsView::_editTeamMemberPanel).Required();
}

bool TeamsView::IsCurrentScreen() const {
  return _screens->CurrentState() == app::States::Teams;
}

// Panels get their view before anything is shown. The approval panel is given the team page
// instead of this view, and the member edit panel is given both.
void TeamsView::Initialize() {
  BaseView::Initialize();
  _searchTeamsPanel->SetView(*this);
  _teamCreateAndEditPanel->SetView(*this);
  _teamPagePanel->SetView(*this);
  _teamApplicationApprovalPanel->SetView(*_teamPagePanel);
  _editTeamMemberPanel->SetView(*this, *_teamPagePanel);
  HidePanels();
  // IsInTeam has already established that Team() is set, so it is dereferenced without another
  // check.
  if (IsInTeam()) _ownTeamId = _characterController->Team()->Id();
}

// A team record alone is not enough: one that lists 0 teams counts as not being in a team.
bool TeamsView::IsInTeam() const {
  const auto& team = _characterController->Team();
  return team && team->TeamCount() > 0;
}

// Each event bound here needs its RemoveAll in Unsubscribe. One left out would be bound again at
// the next OnLoad, and its handler would then run twice for one answer.
void TeamsView::Subscribe() {
  ITeamsController& teams = *_teamsController;
  teams.OnNewTeamCreated += {this, &TeamsView::OnNewTeamCreated};
  teams.OnTeamsReceived += {this, &TeamsView::OnTeamsReceived};
  teams.OnTeamDisbanded += {this, &TeamsView::OnTeamDisbanded};
  teams.OnTeamDetailsReceived += {this, &TeamsView::OnTeamDetailsReceived};
  teams.OnTeamUpdated += {this, &TeamsView::OnTeamUpdated};
  teams.OnTeamJoined += {this, &TeamsView::OnTeamJoined};
  teams.OnTeamApplicationSent += {this, &TeamsView::OnTeamApplicationSent};
  teams.OnTeamApplicationWithdrawn += {this, &TeamsView::OnTeamApplicationWithdrawn};
  teams.OnLeftTeam += {this, &TeamsView::OnLeftTeam};
  teams.OnNewMemberAccepted += {this, [this](const auto& answer) {
                                  // A missing answer is logged but the team is reloaded all the
                                  // same. The dismissal below stops at a missing answer instead.
                                  if (!answer) ViewLog.Warning("Response is null!");
                                  ReloadOwnTeam();
                                }};
  teams.OnNewMemberDismissed += {this, [this](const auto& answer) {
                                   if (!answer) return ViewLog.Info("Response is null!");
                                   ReloadOwnTeam();
                                 }};
  // Kicks and rank changes need nothing from the answer but whether there was one, so both go
  // through OnMemberChanged.
  teams.OnMemberKicked += {this, [this](const auto& answer) { OnMemberChanged(answer != nullptr); }};
  teams.OnMemberStatusChanged += {this, [this](const auto& answer) { OnMemberChanged(answer != nullptr); }};
  teams.OnAnyKindOfTeamRelatedErrorHappened += {this, &TeamsView::OnTeamError};
  teams.OnTeamRequestReceived += {this, &TeamsView::OnTeamRequestReceived};
  teams.OnTeamRequestAccepted += {this, &TeamsView::OnTeamRequestAccepted};
  teams.OnTeamRequestDeclined += {this, &TeamsView::OnTeamRequestDeclined};
  teams.OnTeamMemberUpdated += {this, &TeamsView::OnTeamMemberUpdated};
}

// Handlers are removed by owner, which also takes out the lambdas, as they have no name to remove
// them by.
void TeamsView::Unsubscribe() {
  ITeamsController& teams = *_teamsController;
  teams.OnNewTeamCreated.RemoveAll(*this);
  teams.OnTeamsReceived.RemoveAll(*this);
  teams.OnTeamDisbanded.RemoveAll(*this);
  teams.OnTeamDetailsReceived.RemoveAll(*this);
  teams.OnTeamUpdated.RemoveAll(*this);
  teams.OnTeamJoined.RemoveAll(*this);
  teams.OnTeamApplicationSent.RemoveAll(*this);
  teams.OnTeamApplicationWithdrawn.RemoveAll(*this);
  teams.OnLeftTeam.RemoveAll(*this);
  teams.OnNewMemberAccepted.RemoveAll(*this);
  teams.OnNewMemberDismissed.RemoveAll(*this);
  teams.OnMemberKicked.RemoveAll(*this);
  teams.OnMemberStatusChanged.RemoveAll(*this);
  teams.OnAnyKindOfTeamRelatedErrorHappened.RemoveAll(*this);
  teams.OnTeamRequestReceived.RemoveAll(*this);
  teams.OnTeamRequestAccepted.RemoveAll(*this);
  teams.OnTeamRequestDeclined.RemoveAll(*this);
  teams.OnTeamMemberUpdated.RemoveAll(*this);
}

void TeamsView::OnLoad(const app::ViewData& data) {
  // Unsubscribing first means a second load without a dispose in between still leaves one handler
  // per event.
  Unsubscribe();
  Subscribe();
  _loadData.reset();
  // The pointer form of any_cast gives null instead of throwing when the data holds another type.
  // The view then loads as if it had been given no data, with the player's own team or a search.
  if (const auto* loadData = std::any_cast<TeamsViewOnLoadData>(&data)) _loadData = *loadData;
  IsLoadingCompleted = false;

  if (_loadData) {
    // The first match wins: creation data, then search parameters, then a team id. Load data with
    // both a search and a team id therefore searches.
    if (_loadData->CreationData) {
      ShowCreateTeam();
      // Opening the form sends no request, so loading is finished at once. The other branches wait
      // for an answer or an error to set the flag.
      IsLoadingCompleted = true;
    } else if (_loadData->SearchParams) {
      SearchTeams(_loadData->SearchParams);
    } else if (_loadData->TeamId.empty()) {
      if (_loadData->IsEditMode) ViewLog.Info("LoadData is edit mode, but no team id defined");
      // The back step of the search panel comes this way too when it is used from another screen,
      // as it sends empty load data.
      ViewLog.Warning("Useless load data => do nothing with it");
      SearchTeams(TeamSearchParameters{});
    } else {
      GetTeamDetails(_loadData->TeamId);
    }
  } else {
    const auto& team = _characterController->Team();
    // Read afresh at each load, since the membership may have changed while the view was closed.
    // No team record gives an empty id, which leads to the search.
    _ownTeamId = team ? team->Id() : "";
    _ownTeamId.empty() ? SearchTeams(TeamSearchParameters{}) : GetTeamDetails(_ownTeamId);
  }
  FadeIn();
}

// Unsubscribing comes first, so a late answer cannot bring a panel back on a closed view.
void TeamsView::OnDispose() {
  Unsubscribe();
  _currentTeamDetails.Reset();
  HidePanels();
}

void TeamsView::SearchTeams(const std::optional<TeamSearchParameters>& search) {
  if (!search) return ViewLog.Info("Search params is null!");
  _currentTeamDetails.Reset();
  HidePanels();
  // Showing the panel with null gives the player the search controls at once, with the results to
  // follow in OnTeamsReceived.
  _searchTeamsPanel->Show(nullptr);
  // Set before the request goes out, so that an error raised during the call itself is already
  // known to belong to a search.
  _searchPending = true;
  _teamsController->SearchTeams(search);
}

// The panel on show stays until the answer comes; OnTeamDetailsReceived does the switching.
void TeamsView::GetTeamDetails(const std::string& teamId) {
  if (teamId.empty()) return ViewLog.Info("TeamID is null or empty!");
  _teamsController->GetTeamDetails(teamId);
}

// The same button works both ways: with the team page open it leads back to the search, otherwise
// it opens the team.
void TeamsView::OnTeamBannerButtonClick(const std::string& teamId) {
  if (teamId.empty()) return ViewLog.Info("Null or empty teamID!");
  _teamPagePanel->IsShowing() ? ResetViewToSearch(true) : GetTeamDetails(teamId);
}

// Unlike SearchTeams, this shows no panel while it waits. The screen stays empty, with loading
// marked as unfinished, until OnTeamsReceived or OnTeamError shows the search panel.
void TeamsView::ResetViewToSearch(bool resetBackstep) {
  _currentTeamDetails.Reset();
  HidePanels();
  IsLoadingCompleted = false;
  if (resetBackstep) Bus().Fire(ui::HeaderBackstepResetSignal{});
  _searchPending = true;
  _teamsController->SearchTeams(TeamSearchParameters{});
}

// Every switch of the main panel starts here, so two of them are not visible together. Dialogs
// over the page close as well, so a team reload also ends an open member edit or application.
void TeamsView::HidePanels() {
  _teamPagePanel->Hide();
  _searchTeamsPanel->Hide();
  _editTeamMemberPanel->Hide();
  _teamApplicationPanel->Hide();
  _teamCreateAndEditPanel->Hide();
  _teamApplicationApprovalPanel->Hide();
}

void TeamsView::ShowCreateTeam() {
  HidePanels();
  // Null asks for an empty form to found a team, where EditTeam passes the team on show.
  _teamCreateAndEditPanel->Show(nullptr);
}

void TeamsView::EditTeam() {
  HidePanels();
  _teamCreateAndEditPanel->Show(_currentTeamDetails.Get());
}

// The cost is checked before anything is sent: CreateNewTeam is called from the callback, and only
// if permission is given. A missing cost is passed on as empty CostsData. The data is captured by
// value because the callback may run after this call has returned.
void TeamsView::CreateTeam(const std::optional<TeamCreationData>& data, const std::optional<items::CostsData>& cost) {
  if (!data) return ViewLog.Info("Team creation data is null!");
  _transactionController->PreProcessTransaction(
      cost.value_or(items::CostsData{}),
      {this, [this, data](const backend::ITransactionController::Permission& permission) {
         if (!permission) return ViewLog.Warning("No money");
         _teamsController->CreateNewTeam(data);
       }});
}

void TeamsView::UpdateTeam(const std::optional<TeamCreationData>& data) {
  if (!data) return ViewLog.Info("Data is null!");
  // The update goes to the team on the page, so without its details there is no id to send.
  if (!_currentTeamDetails || _currentTeamDetails->TeamID.empty())
    return ViewLog.Info("TeamId has been lost, impossible!");
  _teamsController->UpdateTeam(_currentTeamDetails->TeamID, data);
}

// Only the green button carries an action, so declining closes the notice without sending
// anything. yesNo picks the labels: leaving a team passes false and gets Cancel and Confirm,
// withdrawing an application passes true and gets No and Yes.
void TeamsView::Confirm(std::string message, bool yesNo, Callback<void()> send, std::string typedName) {
  using ui::ButtonTextId;
  auto notice = ui::NoticePopupSignal::TwoButtons(
      std::string(ConfirmationHeader), std::move(message),
      ui::NoticeButtonData{.LocalizedTextIdentifier = yesNo ? ButtonTextId::No : ButtonTextId::Cancel,
                           .Background = ui::BackgroundColorType::Red},
      ui::NoticeButtonData{.LocalizedTextIdentifier = yesNo ? ButtonTextId::Yes : ButtonTextId::Confirm,
                           .OnClick = std::move(send),
                           .Background = ui::BackgroundColorType::Green,
                           .CheckConnectivity = true});
  // With a name given, the notice gains a confirmation field for it. DisbandTeam uses this, and
  // the other callers leave the name empty.
  if (!typedName.empty()) {
    notice.ConfirmationFieldData =
        ui::NoticeConfirmationFieldData{"Interface/Teams/edit_name", "Interface/Teams/info_team-name", typedName};
  }
  Bus().Fire(notice);
}

void TeamsView::DisbandTeam(std::string teamId) {
  // An empty id stands for the team on the page.
  if (teamId.empty() && _currentTeamDetails) teamId = _currentTeamDetails->TeamID;
  if (teamId.empty()) return ViewLog.Info("Player has no current team => Ignoring...");
  if (!_currentTeamDetails) return ViewLog.Info("Current team details is null!");
  if (_currentTeamDetails->TeamName.empty()) return ViewLog.Info("Team name is null!");
  // The name to be typed comes from the team on the page. If the id meant team A while the page
  // showed team B, the player would confirm B's name and disband A, so the request is refused.
  if (_currentTeamDetails->TeamID != teamId)
    return ViewLog.Info("Mismatch in team id:s ({} vs {})", _currentTeamDetails->TeamID, teamId);
  const std::string message = engine::Localize("Interface/Teams/edit_delete-team") + "\n\n" +
                              engine::Localize("Interface/Teams/edit_auto-team-delete");
  // The id is captured by value, since the details may be reset while the notice is still open.
  Confirm(message, false, {this, [this, teamId] { _teamsController->DisbandTeam(teamId); }},
          _currentTeamDetails->TeamName);
}

// No other panel is hidden, so the editor opens with the team page still in place.
void TeamsView::EditTeamMember(const TeamMember* member) {
  if (!member) return ViewLog.Info("Team member is null!");
  _editTeamMemberPanel->SetData(*member);
}

void TeamsView::KickTeamMember(const TeamMember* member) {
  if (!member || member->PlayerID.empty()) return ViewLog.Info("Team member is null!");
  if (!_currentTeamDetails || _currentTeamDetails->TeamID.empty()) return ViewLog.Info("Current team is null!");
  // The page is not changed here. It is reloaded once the kick is answered, through
  // OnMemberChanged.
  _teamsController->KickTeamMember(_currentTeamDetails->TeamID, member->PlayerID);
}

// None is a value of the enum but not a rank to give, so it is refused before a request is made.
// If the member already has the rank, the backend's error is handled in OnTeamError as a plain
// reload.
void TeamsView::ChangeTeamMemberRole(const TeamMember* member, TeamMemberType type) {
  if (!member) return ViewLog.Info("Team member is null!");
  if (type == TeamMemberType::None) return ViewLog.Info("Team member role cannot be changed to {}!", EnumName(type));
  if (!_currentTeamDetails) return ViewLog.Info("Current team is null!");
  _teamsController->ChangeTeamMemberType(_currentTeamDetails->TeamID, member->PlayerID, type);
}

void TeamsView::JoinTeam() {
  if (!_currentTeamDetails || _currentTeamDetails->TeamID.empty()) return ViewLog.Info("Team id is null or empty!");
  // The id is copied before the notice opens, so the join goes to the team the player was asked
  // about even if the page changes meanwhile.
  const std::string teamId = _currentTeamDetails->TeamID;
  Confirm(engine::Localize("Interface/Teams/app_join-team"), false,
          {this, [this, teamId] { _teamsController->JoinTeam(teamId, ""); }});
}

// This overload takes any team id and sends the join at once, with no notice to confirm.
void TeamsView::JoinTeam(const std::string& teamId) {
  if (teamId.empty()) return ViewLog.Info("TeamId is null or empty!");
  _teamsController->JoinTeam(teamId, "");
}

// Someone already in a team cannot apply, so that is checked before the id. An empty id stands for
// the team on the page, and the panel stays open until OnTeamApplicationSent hides it.
void TeamsView::ApplyTeam(std::string teamId) {
  if (IsInTeam()) return ViewLog.Info("Player already belongs to a team! ({})", _ownTeamId);
  if (teamId.empty() && _currentTeamDetails) teamId = _currentTeamDetails->TeamID;
  if (teamId.empty()) return ViewLog.Info("TeamId is null or empty!");
  _teamApplicationPanel->Show(teamId);
}

void TeamsView::WithdrawApplication() {
  if (!_currentTeamDetails || _currentTeamDetails->TeamID.empty()) return ViewLog.Info("Team id is null or empty!");
  const std::string teamId = _currentTeamDetails->TeamID;
  Confirm(engine::Localize("Interface/Teams/app_withdraw-application"), true,
          {this, [this, teamId] { _teamsController->WithdrawApplication(teamId); }});
}

// On success, OnLeftTeam takes the team out of the character's record; until then nothing changes
// locally.
void TeamsView::LeaveTeam() {
  if (!_currentTeamDetails || _currentTeamDetails->TeamID.empty()) return ViewLog.Info("Team id is null or empty!");
  const std::string teamId = _currentTeamDetails->TeamID;
  Confirm(engine::Localize("Interface/Teams/app_leave-team"), false,
          {this, [this, teamId] { _teamsController->LeaveTeam(teamId); }});
}

void TeamsView::ShowApplication(const TeamRequest* request) {
  if (!request || !_currentTeamDetails) return ViewLog.Info("Team request is null!");
  // Whether the team is full is passed along at the moment of opening, as the request itself is
  // about the applicant.
  _teamApplicationApprovalPanel->Show(*request, _currentTeamDetails->IsFull());
}

// Both ids are needed for the request, so either one missing ends the call with a log line. The
// page is reloaded when the answer arrives.
void TeamsView::ApplicationAccepted(const std::string& requestId, const std::string& teamId) {
  if (requestId.empty()) return ViewLog.Info("RequestId is null!");
  if (teamId.empty()) return ViewLog.Info("Team id is null!");
  _teamsController->AcceptNewTeamMember(requestId, teamId);
}

void TeamsView::ApplicationDeclined(const std::string& requestId, const std::string& teamId) {
  if (requestId.empty()) return ViewLog.Info("RequestId is null!");
  if (teamId.empty()) return ViewLog.Info("Team id is null!");
  _teamsController->DismissNewTeamMember(requestId, teamId);
}

void TeamsView::CloseMemberEdit() {
  _editTeamMemberPanel->Hide();
}

void TeamsView::CloseApplicationApproval() {
  _teamApplicationApprovalPanel->Hide();
}

void TeamsView::OnTeamsReceived(const Shared<SearchTeamsResponse>& answer) {
  // Cleared before the null check, because even an empty answer ends the search. Left set, it
  // would make the next unrelated error look like a failed search.
  _searchPending = false;
  if (!answer) return ViewLog.Info("Response is null!");
  IsLoadingCompleted = true;
  HidePanels();
  _searchTeamsPanel->Show(answer);
}

void TeamsView::OnTeamDetailsReceived(const Shared<GetTeamDetailsResponse>& answer) {
  if (!answer || !answer->TeamDetails) return ViewLog.Info("Team details is null!");
  _currentTeamDetails = answer->TeamDetails;
  // Membership is settled before the page is filled, so that a panel asking IsInTeam or reading
  // the character's record finds it in line with these details.
  CheckMembership(*_currentTeamDetails);
  HidePanels();
  _teamPagePanel->SetData(*_currentTeamDetails);
  _teamPagePanel->Show();
  IsLoadingCompleted = true;
}

// Brings the character's team record in line with the member list just received, which is taken as
// the truth. If the record holds team A but A's list lacks the player, A is removed, and
// _ownTeamId is cleared if it was A. Looking at a foreign team B that is not in the record changes
// nothing.
void TeamsView::CheckMembership(const TeamDetails& details) {
  social::Team& membership = _characterController->EditTeam();
  const std::string own = _characterController->Id();
  for (const TeamMember& member : details.TeamMembers) {
    if (member.PlayerID != own) continue;
    _ownTeamId = details.TeamID;
    // The member type is entered as unknown, unlike in OnTeamJoined, where the answer supplies it.
    membership.Add(
        {.TeamID = details.TeamID, .TeamName = details.TeamName, .MemberTypeID = TeamList::UnknownMemberType});
    // Leaving here matters: the code below is for players not found in the list and would remove
    // the team just added.
    return;
  }
  if (membership.Contains(details.TeamID)) {
    ViewLog.Warning("Player is not member of the team, yet team exists in character data => removing...");
    membership.Remove(details.TeamID);
    // Nor is it the player's own team any more: its page would still be called theirs.
    if (_ownTeamId == details.TeamID) _ownTeamId.clear();
  }
}

void TeamsView::OnNewTeamCreated(const NewTeamDetails& details) {
  if (details.TeamList.empty()) return ViewLog.Info("Team list is empty => something went wrong");
  // The first entry is taken as the new team, and both its name and id are required before any
  // state changes.
  const NewTeam& created = details.TeamList.front();
  if (created.TeamName.empty() || created.TeamID.empty()) return ViewLog.Info("New team has no name or id!");
  // Only logged, because the details requested below lead to CheckMembership, which adds the team
  // if its member list names the player.
  if (!IsInTeam()) ViewLog.Info("Character controller did not update player team!");
  _currentTeamDetails.Reset();
  _ownTeamId = created.TeamID;
  HidePanels();
  Bus().Fire(ui::HeaderBackstepClickSignal{});
  GetTeamDetails(_ownTeamId);
}

void TeamsView::OnTeamUpdated(const Shared<UpdateTeamResponse>& answer) {
  if (!answer || !answer->TeamDetails) return ViewLog.Info("Team details is null!");
  // The player may have moved to another team before the answer came. An update for a team no
  // longer on show is dropped so that it does not replace the page.
  if (!_currentTeamDetails || _currentTeamDetails->TeamID != answer->TeamDetails->TeamID) {
    return ViewLog.Info("Mismatch in teamId:s! (Old: {}, New: {})",
                        _currentTeamDetails ? _currentTeamDetails->TeamID : "", answer->TeamDetails->TeamID);
  }
  HidePanels();
  // The answer carries the full details, so the page is refilled from it without a second request.
  _currentTeamDetails = answer->TeamDetails;
  _teamPagePanel->SetData(*_currentTeamDetails);
  _teamPagePanel->Show();
  Bus().Fire(ui::HeaderBackstepClickSignal{.IsSilent = true});
}

void TeamsView::OnTeamDisbanded(const Shared<DisbandTeamResponse>& answer) {
  // Nothing is read from the answer, as the id to remove is _ownTeamId, so a missing one does not
  // stop the clean-up.
  if (!answer) ViewLog.Info("Response is null! => don't need it though, proceeding...");
  // The removal has to come before _ownTeamId is cleared, since it needs that id.
  _characterController->EditTeam().Remove(_ownTeamId);
  _currentTeamDetails.Reset();
  _ownTeamId.clear();
  ResetViewToSearch(true);
}

void TeamsView::OnTeamJoined(const NewTeamDetails& details) {
  if (details.TeamList.empty()) return ViewLog.Info("Team list is null or empty!");
  const NewTeam& joined = details.TeamList.front();
  _ownTeamId = joined.TeamID;
  // The record is updated from the answer at once, so IsInTeam does not have to wait for the
  // details requested below.
  _characterController->EditTeam().Add({.TeamID = joined.TeamID,
                                        .TeamName = joined.TeamName,
                                        .TypeType = joined.TypeType,
                                        .MemberType = joined.MemberType,
                                        .MemberTypeID = joined.MemberTypeID});
  Bus().Fire(ui::HeaderBackstepClickSignal{.IsSilent = true});
  _teamsController->GetTeamDetails(_ownTeamId);
}

// The details are not used, so a missing answer still closes the application panel and tells the
// page that the application went out.
void TeamsView::OnTeamApplicationSent(const std::optional<NewTeamDetails>& details) {
  if (!details) ViewLog.Info("Response is null! => don't need it though, proceeding...");
  _teamApplicationPanel->Hide();
  _teamPagePanel->OnApplicationSent();
}

void TeamsView::OnTeamApplicationWithdrawn(const Shared<WithdrawJoinTeamResponse>& answer) {
  // A missing answer leaves it open whether the application still stands, so the team is fetched
  // again to show its current state. With no team on show there is nothing to fetch, and the
  // search is the way out.
  if (!answer) {
    ViewLog.Warning("Response is null! => something went wrong");
    if (_currentTeamDetails) return GetTeamDetails(_currentTeamDetails->TeamID);
    ViewLog.Info("Current team details is null! => We are in some superweird state => Reset to search");
    return ResetViewToSearch(true);
  }
  if (answer->TeamId.empty()) return ViewLog.Info("Response has null or empty teamId!");
  if (!_currentTeamDetails) return ViewLog.Info("Current team details is null!");
  // An answer for another team than the one on show must not change this page.
  if (answer->TeamId != _currentTeamDetails->TeamID) {
    return ViewLog.Info("TeamId mismatch! Response: {} vs. CurrentTeamDetails: {}", answer->TeamId,
                        _currentTeamDetails->TeamID);
  }
  if (_teamPagePanel->IsShowing()) _teamPagePanel->ApplicationWithdrawn();
}

void TeamsView::OnLeftTeam(const Shared<TeamLeaveResponse>& answer) {
  // Without an answer the membership stays as it was, whereas OnTeamDisbanded carries on
  // regardless.
  if (!answer) return ViewLog.Info("Response is null!");
  _characterController->EditTeam().Remove(_ownTeamId);
  _ownTeamId.clear();
  ResetViewToSearch(true);
}

// Used when the team on show is known to be out of date. With no own team to load, the view goes
// to the search instead of keeping a stale page.
void TeamsView::ReloadOwnTeam() {
  if (_ownTeamId.empty()) {
    ViewLog.Info("Own teamId is null or empty!");
    return ResetViewToSearch(true);
  }
  GetTeamDetails(_ownTeamId);
}

// The flag affects only the log. Without an own team id the screen is left as it is, where
// ReloadOwnTeam would go to the search.
void TeamsView::OnMemberChanged(bool answered) {
  if (!answered) ViewLog.Info("Response is null! Don't need it though, proceeding");
  if (_ownTeamId.empty()) return ViewLog.Info("Own team id is null!");
  GetTeamDetails(_ownTeamId);
}

void TeamsView::OnTeamRequestReceived(const TeamRequest& request) {
  // A request is of use only with a name, a player id and a team id, so one lacking any of them is
  // logged and dropped.
  if (request.CharacterName.empty() || request.NewMemberID.empty() || request.TeamId.empty()) {
    return ViewLog.Info("Request contains invalid data! (Name: {}, New member id: {}, Team id: {})",
                        request.CharacterName, request.NewMemberID, request.TeamId);
  }
  _teamPagePanel->OnApplicationReceived(request);
}

void TeamsView::OnTeamRequestAccepted(const TeamRequest& request) {
  if (request.CharacterName.empty() || request.NewMemberID.empty() || request.TeamId.empty())
    return ViewLog.Info("Request contains invalid data!");
  // The player's own acceptance opens the new team whichever panel is showing. CheckMembership
  // sets _ownTeamId and the character's record when the details arrive.
  if (request.NewMemberID == _characterController->Id()) {
    ViewLog.Warning("My application to {} was accepted", request.TeamId);
    Bus().Fire(ui::HeaderBackstepResetSignal{});
    return GetTeamDetails(request.TeamId);
  }
  ViewLog.Warning("An application to {} was accepted", request.TeamId);
  if (_teamPagePanel->IsShowing() && _currentTeamDetails && _currentTeamDetails->TeamID == request.TeamId) {
    // The panel is told at once, and the reload then brings the member list up to date. For other
    // teams, or with the page closed, neither is done.
    _teamPagePanel->OnApplicationAccepted(request);
    GetTeamDetails(request.TeamId);
  }
}

void TeamsView::OnTeamRequestDeclined(const TeamRequest& request) {
  if (request.CharacterName.empty() || request.NewMemberID.empty() || request.TeamId.empty())
    return ViewLog.Info("Request contains invalid data!");
  // The condition covers the log line only. The page is told of a decline whether the applicant is
  // the player or someone else, provided it shows that team.
  if (request.NewMemberID != _characterController->Id()) ViewLog.Warning("An application was declined");
  if (_teamPagePanel->IsShowing() && _currentTeamDetails && _currentTeamDetails->TeamID == request.TeamId)
    _teamPagePanel->OnApplicationDeclined(request);
}

void TeamsView::OnTeamMemberUpdated(const TeamMemberUpdate& update) {
  // An empty action does not return here, but it fails the next check as well and is logged a
  // second time as unknown.
  if (update.Action.empty()) ViewLog.Info("Action is null");
  if (update.Action != "playerRemovedFromTeam") return ViewLog.Warning("Unknown action: \n{}\n", update.Action);
  if (!_teamPagePanel->IsShowing() || !_currentTeamDetails || _currentTeamDetails->TeamID != update.TeamID) return;
  if (update.MemberPlayerID == _characterController->Id()) {
    _currentTeamDetails.Reset();
    _ownTeamId.clear();
    return ResetViewToSearch(true);
  }
  // Someone else was removed, so the page stays on this team and is loaded again to get the new
  // member list.
  Bus().Fire(ui::HeaderBackstepClickSignal{.IsSilent = true});
  GetTeamDetails(update.TeamID);
}

// Errors with a place of their own are handled first and return without a notice. A taken name
// goes back to the create form and a member limit to the team page, while the next two mean the
// page is out of date and reload it. All others end in the search and a notice.
void TeamsView::OnTeamError(const backend::GSError& error) {
  if (error.Code == NameNotUnique) return _teamCreateAndEditPanel->OnCreateError(error.Code);
  if (error.Code == TeamMaxMemberLevel) return _teamPagePanel->OnJoinTeamError(error.Code);
  if (error.Code == RequestAlreadyProcessed) return ReloadOwnTeam();
  if (error.Code == InvalidParameter && error.Message == AlreadyAtThatRank) return OnMemberChanged(true);

  ViewLog.Info("Code: {}, message: {}", error.Code, error.Message);
  ViewLog.Info("Run for the hills! Save yourselves!");
  // A failing search would otherwise search again for ever: it ends on an empty search panel.
  if (std::exchange(_searchPending, false)) {
    HidePanels();
    // An empty answer is passed instead of null, because Show returns early on null and would
    // leave the header without its back step.
    _searchTeamsPanel->Show(MakeShared<SearchTeamsResponse>());
    IsLoadingCompleted = true;
  } else {
    ResetViewToSearch(true);
  }
  // The notice comes last and in both cases, after the view has been put into its new state.
  Bus().Fire(ui::NoticePopupSignal::FromError(error));
}

}  // namespace corvane::social
