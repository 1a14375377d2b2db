/*
 * Declares the backend's team operations: searching, creating, joining, leaving, and managing
 * requests and members. Each is sent in the callback style, so the call itself returns nothing and
 * the result comes through `onSuccess` with that operation's own response record, or through
 * `onError` with a `GSError`. The class adds no fields to its base, so it does not track which
 * team the player is in; the caller passes the ids every time they are needed and sees to any
 * order between calls.
 */
#pragma once

#include "game/backend/modules/i_teams_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

// Built through the inherited constructor from a `BackendController` reference, which has to
// outlive the module.
class BackendController_Teams final : public RequestModule, public IGS_TeamsModule {
 public:
  using RequestModule::RequestModule;

  void SearchTeams(const social::TeamSearchParameters& search, OnSuccess<social::SearchTeamsResponse> onSuccess,
                   OnError onError) override;
  void CreateNewTeam(const social::TeamCreationData& data, OnSuccess<social::CreateNewTeamResponse> onSuccess,
                     OnError onError) override;
  void DisbandTeam(const std::string& teamId, OnSuccess<social::DisbandTeamResponse> onSuccess,
                   OnError onError) override;
  void GetTeamDetails(const std::string& teamId, OnSuccess<social::GetTeamDetailsResponse> onSuccess,
                      OnError onError) override;
  void UpdateTeam(const std::string& teamId, const social::TeamCreationData& data,
                  OnSuccess<social::UpdateTeamResponse> onSuccess, OnError onError) override;
  void JoinTeam(const std::string& teamId, const std::string& application,
                OnSuccess<social::TeamJoinResponse> onSuccess, OnError onError) override;
  void WithdrawJoinTeam(const std::string& teamId, OnSuccess<social::WithdrawJoinTeamResponse> onSuccess,
                        OnError onError) override;
  void LeaveTeam(const std::string& teamId, OnSuccess<social::TeamLeaveResponse> onSuccess, OnError onError) override;
  // The request id comes first here and in `DismissNewTeamMember`, ahead of the team id. Both are
  // plain strings, so swapped arguments still compile.
  void AcceptNewTeamMember(const std::string& requestId, const std::string& teamId,
                           OnSuccess<social::AcceptNewTeamMemberResponse> onSuccess, OnError onError) override;
  void DismissNewTeamMember(const std::string& requestId, const std::string& teamId,
                            OnSuccess<social::DismissNewTeamMemberResponse> onSuccess, OnError onError) override;
  void KickTeamMember(const std::string& teamId, const std::string& memberId,
                      OnSuccess<social::KickTeamMemberResponse> onSuccess, OnError onError) override;
  void ChangeTeamMemberType(const std::string& teamId, const std::string& memberId, social::TeamMemberType newType,
                            OnSuccess<social::ChangeTeamMemberTypeResponse> onSuccess, OnError onError) override;
};

}  // namespace corvane::backend
