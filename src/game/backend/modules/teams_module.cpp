/*
 * Carries out team search, creation, membership and administration by sending backend events, with
 * every result reported through callbacks. Small helpers build the events whose attributes depend
 * on the input, and the other methods write theirs inline. ChangeTeamMemberType is the one call
 * that can fail here, before anything is sent.
 */
#include "game/backend/modules/teams_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

using Request = platform::BackendRequest;

// Sends a filter only when it narrows the search. With no search text, any region, one chosen
// language, full teams shown and neither public-only nor recommended set, the event holds just
// languageID and showRecommended "false".
Request Search(const social::TeamSearchParameters& search) {
  JsonObject filters;
  if (!search.SearchString.empty()) filters["searchString"] = search.SearchString;
  if (!search.IsRegionIdAnyAll()) filters["regionID"] = search.RegionId;
  if (!search.IsLanguageIdAnyAll()) filters["languageID"] = search.LanguageId;
  if (search.ShowOnlyPublicTeams) filters["isOpen"] = "true";
  // The flag works in reverse: a teamSize filter is added when full teams are not wanted, and
  // showing them means sending no such filter.
  if (!search.ShowFullTeams) filters["teamSize"] = "open";
  // Unlike the filters above, this one is sent in both cases, as text.
  filters["showRecommended"] = search.ShowRecommended ? "true" : "false";
  return Request::LogEvent("SEARCH_TEAMS", std::move(filters));
}

/// A team's name never changes.
JsonObject WithoutName(const social::TeamCreationData& data) {
  // These keys are listed by hand, so a new field in TeamCreationData does not reach UpdateTeam
  // until it is added here.
  return {{"description", data.Description},
          {"regionID", data.RegionID},
          {"languageID", data.LanguageID},
          {"tag", data.Tag},
          {"isOpen", data.IsOpen}};
}

// An empty application leaves the message key out instead of sending an empty text.
Request Join(const std::string& teamId, const std::string& application) {
  JsonObject attributes{{"teamID", teamId}};
  if (!application.empty()) attributes["message"] = application;
  return Request::LogEvent("JOIN_TEAM", std::move(attributes));
}

}  // namespace

void BackendController_Teams::SearchTeams(const social::TeamSearchParameters& search,
                                          OnSuccess<social::SearchTeamsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Search(search));
}

// Sends the full data through ToJson, name included, while UpdateTeam goes through WithoutName.
void BackendController_Teams::CreateNewTeam(const social::TeamCreationData& data,
                                            OnSuccess<social::CreateNewTeamResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("CREATE_NEW_TEAM", {{"teamDetails", ToJson(data)}}));
}

void BackendController_Teams::DisbandTeam(const std::string& teamId, OnSuccess<social::DisbandTeamResponse> onSuccess,
                                          OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("DISBAND_TEAM", {{"teamID", teamId}}));
}

void BackendController_Teams::GetTeamDetails(const std::string& teamId,
                                             OnSuccess<social::GetTeamDetailsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_TEAM_DETAILS", {{"teamID", teamId}}));
}

// The team is identified by teamID beside the details, not inside them.
void BackendController_Teams::UpdateTeam(const std::string& teamId, const social::TeamCreationData& data,
                                         OnSuccess<social::UpdateTeamResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("UPDATE_TEAM", {{"teamDetails", WithoutName(data)}, {"teamID", teamId}}));
}

void BackendController_Teams::JoinTeam(const std::string& teamId, const std::string& application,
                                       OnSuccess<social::TeamJoinResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Join(teamId, application));
}

void BackendController_Teams::WithdrawJoinTeam(const std::string& teamId,
                                               OnSuccess<social::WithdrawJoinTeamResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("WITHDRAW_JOIN_TEAM_REQUEST", {{"teamID", teamId}}));
}

void BackendController_Teams::LeaveTeam(const std::string& teamId, OnSuccess<social::TeamLeaveResponse> onSuccess,
                                        OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("LEAVE_TEAM", {{"teamID", teamId}}));
}

// Identifies the applicant by the id of the join request, not by a member id. The request id comes
// before the team id, and as both are strings a swap still compiles.
void BackendController_Teams::AcceptNewTeamMember(const std::string& requestId, const std::string& teamId,
                                                  OnSuccess<social::AcceptNewTeamMemberResponse> onSuccess,
                                                  OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("ACCEPT_NEW_TEAM_MEMBER_REQUEST", {{"requestID", requestId}, {"teamID", teamId}}));
}

void BackendController_Teams::DismissNewTeamMember(const std::string& requestId, const std::string& teamId,
                                                   OnSuccess<social::DismissNewTeamMemberResponse> onSuccess,
                                                   OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("DISMISS_NEW_TEAM_MEMBER_REQUEST", {{"requestID", requestId}, {"teamID", teamId}}));
}

// Here the team id comes first, the reverse of the two calls for join requests above.
void BackendController_Teams::KickTeamMember(const std::string& teamId, const std::string& memberId,
                                             OnSuccess<social::KickTeamMemberResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("KICK_TEAM_MEMBER", {{"teamID", teamId}, {"memberID", memberId}}));
}

// An invalid type is reported through onError before the method returns, so onError must be
// callable.
void BackendController_Teams::ChangeTeamMemberType(const std::string& teamId, const std::string& memberId,
                                                   social::TeamMemberType newType,
                                                   OnSuccess<social::ChangeTeamMemberTypeResponse> onSuccess,
                                                   OnError onError) {
  // None is a member of the enum, so it needs a test of its own; the second test stops values cast
  // from numbers that match no enumerator. Both come before the callbacks are moved away below.
  if (newType == social::TeamMemberType::None || !IsEnumMember(newType)) {
    return onError(GSError{"1+2", "Invalid newMemberType: " + EnumName(newType)});
  }
  // The server's ids run one below the enum values: a type with the value 3 is sent as 2.
  // Renumbering the enum would therefore change the rank that is sent.
  const int rank = static_cast<int>(newType) - 1;
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("CHANGE_TEAM_MEMBER_TYPE",
                                         {{"teamID", teamId}, {"memberID", memberId}, {"newMemberTypeID", rank}}));
}

}  // namespace corvane::backend
