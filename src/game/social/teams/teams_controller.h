/*
 * Puts the teams feature behind ITeamsController, so that screens such as TeamsView send requests
 * and listen to events without touching the backend module. The request methods return nothing: an
 * outcome reaches TeamsView later through the events of the interface, failures included. What the
 * object does keep is reference data, namely the option lists and the founding cost, held in
 * optionals that are empty until they are filled.
 */
#pragma once

#include "core/object.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/social/teams/i_teams_controller.h"
#include "platform/platform_fwd.h"

namespace corvane::social {

/// The one service of the teams feature, made eagerly by the container and started in the account load. It keeps no
/// team of its own: the screens hold the team on show, and the team chat follows the events. Main thread only.
class TeamsController final : public Object, public ITeamsController {
 public:
  // All four arguments are kept as references, so the objects behind them have to outlive the
  // controller.
  TeamsController(backend::IGS_TeamsModule& module, data::ICloudSyncController& sync,
                  backend::ICharacterController& character, data::UiAssetService& assets);
  ~TeamsController() override;

  // A start under way cannot be told from one not begun: IsInitializing is false at all times, and
  // IsInitialized is the one answer that changes.
  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return false; }
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  const std::vector<TeamOption>* GetTeamRegionOptions() const override;
  const std::vector<TeamOption>* GetTeamLanguageOptions() const override;
  std::string GetRegionLocaTermById(int id) const override;
  std::string GetLanguageLocaTermById(int id) const override;
  std::string GetTimezoneLocaTermByRegionId(int regionId) const override;
  engine::Sprite GetFlagSpriteById(int id) const override;
  // Hands out a reference to the member, not a copy. It is valid as long as the controller lives,
  // and the optional has to be checked before the cost is read.
  const std::optional<crafting::CurrencyCost>& GetTeamCreationCost() const override { return _teamCreationCost; }

  void SearchTeams(const std::optional<TeamSearchParameters>& search) override;
  void CreateNewTeam(const std::optional<TeamCreationData>& data) override;
  void DisbandTeam(const std::string& teamId) override;
  void GetTeamDetails(const std::string& teamId) override;
  void UpdateTeam(const std::string& teamId, const std::optional<TeamCreationData>& data) override;
  void JoinTeam(const std::string& teamId, const std::string& application) override;
  void LeaveTeam(const std::string& teamId) override;
  void AcceptNewTeamMember(const std::string& requestId, const std::string& teamId) override;
  void DismissNewTeamMember(const std::string& requestId, const std::string& teamId) override;
  void KickTeamMember(const std::string& teamId, const std::string& playerId) override;
  void ChangeTeamMemberType(const std::string& teamId, const std::string& playerId, TeamMemberType type) override;
  void WithdrawApplication(const std::string& teamId) override;

 private:
  // A withdrawal has a failure handler of its own, apart from the general OnError.
  void OnCreated(Shared<CreateNewTeamResponse> answer);
  void OnDisbanded(Shared<DisbandTeamResponse> answer);
  void OnDetails(Shared<GetTeamDetailsResponse> answer);
  void OnJoined(Shared<TeamJoinResponse> answer);
  void OnWithdrawn(Shared<WithdrawJoinTeamResponse> answer);
  void OnWithdrawFailed(backend::GSError error);
  void OnLeft(Shared<TeamLeaveResponse> answer);
  void OnError(backend::GSError error);

  void OnInviteMessage(const platform::BackendMessage& message);
  void OnInviteAccepted(const platform::BackendMessage& message);
  void OnInviteDeclined(const platform::BackendMessage& message);
  void OnMemberUpdated(const platform::BackendMessage& message);

  backend::IGS_TeamsModule& _module;
  data::ICloudSyncController& _sync;
  backend::ICharacterController& _character;
  data::UiAssetService& _assets;
  bool _isInitialized = false;
  std::optional<crafting::CurrencyCost> _teamCreationCost;
  std::optional<std::vector<TeamOption>> _teamRegionOptions;
  // An unset optional means the list has not been filled, which is different from a list that was
  // filled and has no entries.
  std::optional<std::vector<TeamOption>> _teamLanguageOptions;
  std::optional<std::vector<TeamOption>> _teamTimezoneOptions;
};

}  // namespace corvane::social
