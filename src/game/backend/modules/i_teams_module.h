/*
 * Abstract contract for the life of a team: searching, creating, joining, managing members and
 * disbanding. Everything reports through callbacks, and there are no awaitable forms. Teams,
 * members and join requests are named by string ids on each call, as the interface holds no
 * current team.
 */
#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/social/model/team_member_type.h"
#include "game/social/model/team_options.h"
#include "game/social/model/team_responses.h"

namespace corvane::backend {

/// Finding, making, joining and running teams.
class IGS_TeamsModule {
 public:
  virtual ~IGS_TeamsModule() = default;

  virtual void SearchTeams(const social::TeamSearchParameters& search, OnSuccess<social::SearchTeamsResponse> onSuccess,
                           OnError onError) = 0;
  virtual void CreateNewTeam(const social::TeamCreationData& data, OnSuccess<social::CreateNewTeamResponse> onSuccess,
                             OnError onError) = 0;
  virtual void DisbandTeam(const std::string& teamId, OnSuccess<social::DisbandTeamResponse> onSuccess,
                           OnError onError) = 0;
  virtual void GetTeamDetails(const std::string& teamId, OnSuccess<social::GetTeamDetailsResponse> onSuccess,
                              OnError onError) = 0;
  // Takes the same data type as CreateNewTeam, so there is no separate form for changing a single
  // field.
  virtual void UpdateTeam(const std::string& teamId, const social::TeamCreationData& data,
                          OnSuccess<social::UpdateTeamResponse> onSuccess, OnError onError) = 0;
  // The application is text that goes along with the wish to join.
  virtual void JoinTeam(const std::string& teamId, const std::string& application,
                        OnSuccess<social::TeamJoinResponse> onSuccess, OnError onError) = 0;
  // Names only the team, whereas accepting or dismissing an applicant needs the id of the request.
  virtual void WithdrawJoinTeam(const std::string& teamId, OnSuccess<social::WithdrawJoinTeamResponse> onSuccess,
                                OnError onError) = 0;
  virtual void LeaveTeam(const std::string& teamId, OnSuccess<social::TeamLeaveResponse> onSuccess,
                         OnError onError) = 0;
  // The request id comes first and the team id second, but KickTeamMember and ChangeTeamMemberType
  // start with the team id. All of these are strings, so the compiler won't notice a wrong order.
  virtual void AcceptNewTeamMember(const std::string& requestId, const std::string& teamId,
                                   OnSuccess<social::AcceptNewTeamMemberResponse> onSuccess, OnError onError) = 0;
  virtual void DismissNewTeamMember(const std::string& requestId, const std::string& teamId,
                                    OnSuccess<social::DismissNewTeamMemberResponse> onSuccess, OnError onError) = 0;
  virtual void KickTeamMember(const std::string& teamId, const std::string& memberId,
                              OnSuccess<social::KickTeamMemberResponse> onSuccess, OnError onError) = 0;
  // The new type is given outright, not as a step up or down.
  virtual void ChangeTeamMemberType(const std::string& teamId, const std::string& memberId,
                                    social::TeamMemberType newType,
                                    OnSuccess<social::ChangeTeamMemberTypeResponse> onSuccess, OnError onError) = 0;
};

}  // namespace corvane::backend
