#pragma once

#include <optional>
#include <string>

#include "game/app/base_view.h"
#include "game/app/i_view_controller.h"
#include "game/backend/backend_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/social/model/team_details.h"
#include "game/social/model/team_options.h"
#include "game/social/model/team_responses.h"

namespace corvane::social {

class ITeamsController;
class TeamApplicationApprovalPanel;
class TeamApplicationPanel;
class TeamCreateAndEditPanel;
class TeamMemberEditPanel;
class TeamPagePanel;
class TeamsSearchPanel;

/// The teams screen: the search, one team's page, or the create and edit panel, with the member edit, application and
/// approval panels over the page. It alone hears the teams controller; the panels call its operations.
class TeamsView final : public app::BaseView {
 public:
  static void Describe(Fields<TeamsView>& f);

  bool IsInTeam() const;
  const std::string& OwnTeamId() const { return _ownTeamId; }
  const Shared<TeamDetails>& CurrentTeamDetails() const { return _currentTeamDetails; }
  backend::ICharacterController& Character() const { return *_characterController; }
  ITeamsController& Teams() const { return *_teamsController; }
  SignalBus& Signals() const { return Bus(); }
  /// Whether the teams screen is the one shown or being loaded, for the header's back steps.
  bool IsCurrentScreen() const;

  void SearchTeams(const std::optional<TeamSearchParameters>& search);
  void GetTeamDetails(const std::string& teamId);
  void OnTeamBannerButtonClick(const std::string& teamId);
  void ResetViewToSearch(bool resetBackstep);
  void HidePanels();
  void ShowCreateTeam();
  void EditTeam();
  void CreateTeam(const std::optional<TeamCreationData>& data, const std::optional<items::CostsData>& cost);
  void UpdateTeam(const std::optional<TeamCreationData>& data);
  void DisbandTeam(std::string teamId);
  void EditTeamMember(const TeamMember* member);
  void KickTeamMember(const TeamMember* member);
  void ChangeTeamMemberRole(const TeamMember* member, TeamMemberType type);
  void JoinTeam();
  void JoinTeam(const std::string& teamId);
  void ApplyTeam(std::string teamId);
  void WithdrawApplication();
  void LeaveTeam();
  void ShowApplication(const TeamRequest* request);
  void ApplicationAccepted(const std::string& requestId, const std::string& teamId);
  void ApplicationDeclined(const std::string& requestId, const std::string& teamId);
  void CloseMemberEdit();
  void CloseApplicationApproval();

 private:
  void Initialize() override;
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void Subscribe();
  void Unsubscribe();

  void OnTeamsReceived(const Shared<SearchTeamsResponse>& answer);
  void OnTeamDetailsReceived(const Shared<GetTeamDetailsResponse>& answer);
  void OnNewTeamCreated(const NewTeamDetails& details);
  void OnTeamUpdated(const Shared<UpdateTeamResponse>& answer);
  void OnTeamDisbanded(const Shared<DisbandTeamResponse>& answer);
  void OnTeamJoined(const NewTeamDetails& details);
  void OnTeamApplicationSent(const std::optional<NewTeamDetails>& details);
  void OnTeamApplicationWithdrawn(const Shared<WithdrawJoinTeamResponse>& answer);
  void OnLeftTeam(const Shared<TeamLeaveResponse>& answer);
  /// After an application was handled: without a team of its own the screen goes back to the search.
  void ReloadOwnTeam();
  /// After a member was removed or given another rank.
  void OnMemberChanged(bool answered);
  void OnTeamRequestReceived(const TeamRequest& request);
  void OnTeamRequestAccepted(const TeamRequest& request);
  void OnTeamRequestDeclined(const TeamRequest& request);
  void OnTeamMemberUpdated(const TeamMemberUpdate& update);
  void OnTeamError(const backend::GSError& error);
  void CheckMembership(const TeamDetails& details);
  /// Asks first, then sends: for joining, leaving, withdrawing and disbanding.
  void Confirm(std::string message, bool yesNo, Callback<void()> send, std::string typedName = {});

  Ref<TeamsSearchPanel> _searchTeamsPanel;
  Ref<TeamCreateAndEditPanel> _teamCreateAndEditPanel;
  Ref<TeamPagePanel> _teamPagePanel;
  Ref<TeamApplicationPanel> _teamApplicationPanel;
  Ref<TeamApplicationApprovalPanel> _teamApplicationApprovalPanel;
  Ref<TeamMemberEditPanel> _editTeamMemberPanel;

  Ref<ITeamsController> _teamsController;
  Ref<backend::ICharacterController> _characterController;
  Ref<backend::ITransactionController> _transactionController;
  Ref<app::IStateMachineController> _screens;
  Shared<TeamDetails> _currentTeamDetails;
  std::string _ownTeamId;
  std::optional<TeamsViewOnLoadData> _loadData;
  /// A search was sent and not answered: its failure ends on the empty search rather than another search.
  bool _searchPending = false;

 public:
  using Services = engine::Injected<&TeamsView::_teamsController, &TeamsView::_characterController,
                                    &TeamsView::_transactionController, &TeamsView::_screens>;
};

}  // namespace corvane::social
