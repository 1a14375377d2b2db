#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/backend/backend_fwd.h"
#include "game/social/model/team_details.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class TeamApplication;
class TeamBanner;
class TeamPlayerPanel;
class TeamsView;

/// The page of one team: its banner and description, the buttons to join, apply, withdraw or edit, and the lists of
/// members and, for those who decide on them, applications. Every action goes through the screen.
class TeamPagePanel final : public engine::Component {
 public:
  static constexpr std::size_t TeamMemberPoolSize = 15;
  static constexpr std::size_t TeamApplicationsPoolSize = 15;

  static void Describe(Fields<TeamPagePanel>& f);
  void SetView(TeamsView& view);

  void SetData(const TeamDetails& details);
  void Show();
  void Hide();
  bool IsShowing() const { return Node().ActiveSelf(); }
  void OnApplicationReceived(const TeamRequest& request);
  void OnApplicationSent();
  void ApplicationWithdrawn();
  void OnApplicationDeclined(const TeamRequest& request);
  void OnApplicationAccepted(const TeamRequest& request);
  void OnJoinTeamError(const std::string& code);

  TeamMemberType MyRoleInTeam() const { return _myTeamRole; }
  bool CanEditTeamMembers() const { return HasRights(); }
  bool HasApprovalRights() const { return HasRights(); }
  bool CanEditTeam() const { return HasRights(); }
  bool AmITeamLeader() const;

  void OnEditTeamMember(const TeamMember& member);
  void OnLeaveButtonClick();
  void OnViewApplicationButtonClick(const TeamRequest& request);
  void CloseMemberEdit();
  void CloseApplicationApproval();
  void ApplicationAccepted(const std::string& requestId, const std::string& teamId);
  void ApplicationDeclined(const std::string& requestId, const std::string& teamId);

 private:
  bool HasRights() const { return _myTeamRole == TeamMemberType::Leader || _myTeamRole == TeamMemberType::Officer; }
  Ref<TeamPlayerPanel> FreeRow();
  Ref<TeamApplication> FreeApplication();
  void ShowMembersTab();
  void ShowApplicationsTab();
  /// Styles the tabs and points the list at the tab's container.
  void SelectTab(bool applications);
  /// The members tab, at once, as a fill begins.
  void ResetTabs();
  void PointListAt(const Ref<engine::SceneObject>& container);
  void OnEditTeam();
  void OnJoin();
  void OnApply();
  void OnWithdraw();

  Ref<backend::ICharacterController> _characterController;
  Ref<TeamsView> _view;
  TeamMemberType _myTeamRole = TeamMemberType::None;

  Ref<TeamBanner> _teamBanner;
  Ref<engine::Label> _teamDescription;
  Ref<engine::SceneObject> _descriptionBlock;
  Ref<engine::Label> _teamLevelText;
  Ref<engine::Slider> _teamLevelSlider;
  Ref<engine::SceneObject> _teamMembersContainer;
  Ref<engine::SceneObject> _teamApplicationsContainer;
  Ref<engine::SceneObject> _teamLeaderTabsContainer;
  engine::Template _memberRowTemplate;
  engine::Template _applicationTemplate;
  Ref<ui::KelmarButton> _editTeamButton;
  Ref<ui::KelmarButton> _joinTeamButton;
  Ref<ui::KelmarButton> _applyTeamButton;
  Ref<ui::KelmarButton> _withdrawTeamApplicationButton;
  Ref<ui::KelmarButton> _teamMembersButton;
  Ref<ui::KelmarButton> _teamApplicationsButton;
  Ref<engine::ScrollView> _memberAndApplicationsScrollRect;
  Ref<ui::HideablePanel> _membersPanel;
  Ref<ui::HideablePanel> _applicationsPanel;

  /// Made as the page first needs them; growing past the sizes above is warned of.
  std::vector<Ref<TeamPlayerPanel>> _teamMembers;
  std::vector<Ref<TeamApplication>> _teamApplications;

 public:
  using Services = engine::Injected<&TeamPagePanel::_characterController>;
};

}  // namespace corvane::social
