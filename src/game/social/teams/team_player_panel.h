#pragma once

#include <optional>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/backend/backend_fwd.h"
#include "game/social/model/team_details.h"
#include "game/ui/ui_fwd.h"

namespace corvane::social {

class TeamPagePanel;

/// One row of a member or of an applicant, on the team page and in the panels over it.
class TeamPlayerPanel final : public engine::Component {
 public:
  static void Describe(Fields<TeamPlayerPanel>& f);

  void SetData(const TeamMember& member, TeamPagePanel& page, bool isEditTeamMemberMode);
  void SetApplicationData(TeamPagePanel& page, const TeamRequest& request);
  void SetApprovalData(const TeamRequest& request, TeamPagePanel& page);
  void SetTeamMemberRole(TeamMemberType type);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  bool IsActive() const { return Node().ActiveSelf(); }
  const std::optional<TeamMember>& Member() const { return _teamMember; }

 private:
  void HideButtons();
  void ShowApplicant(const TeamRequest& request);
  void OnEdit();
  void OnLeave();
  void OnViewApplication();
  void OnClose();

  Ref<backend::ICharacterController> _characterController;
  Ref<TeamPagePanel> _teamPage;
  std::optional<TeamMember> _teamMember;
  std::optional<TeamRequest> _teamRequest;
  bool _isEditMode = false;

  Ref<engine::Label> _playerNameText;
  Ref<engine::LocalizedText> _playerRoleText;
  Ref<engine::Label> _playerLevelText;
  Ref<engine::Label> _playerPowerLevelText;
  Ref<engine::LocalizedText> _playerOnlineStatusText;
  /// On the status label: counts up from the moment an offline member was last seen.
  Ref<ui::LabelTimer> _lastSeenTimer;
  Ref<engine::Icon> _playerRoleIcon;
  Ref<engine::SceneObject> _infoButton;
  Ref<engine::SceneObject> _editButton;
  Ref<engine::SceneObject> _leaveTeamButton;
  Ref<engine::SceneObject> _viewApplicationButton;
  Ref<engine::SceneObject> _closeButton;

 public:
  using Services = engine::Injected<&TeamPlayerPanel::_characterController>;
};

}  // namespace corvane::social
