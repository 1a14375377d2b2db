/*
 * Binds the wire names of the backend's answers about teams. The answers take in the fields of
 * backend::GSResponse first and then add their own; ChangedMember is no answer but a part of one,
 * so it has no base to describe. Nested team data goes through the Describe of its own type.
 */
#include "game/social/model/team_responses.h"

#include "core/fields.h"

namespace corvane::social {

void SearchTeamsResponse::Describe(Fields<SearchTeamsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("totalPages", &SearchTeamsResponse::TotalPages);
  // The entries are TeamSearchResult, the short form of a team, not the memberships that other
  // types bind under the same key.
  f("teamList", &SearchTeamsResponse::TeamList);
}

void GetTeamDetailsResponse::Describe(Fields<GetTeamDetailsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("teamDetails", &GetTeamDetailsResponse::TeamDetails);
}

void CreateNewTeamResponse::Describe(Fields<CreateNewTeamResponse>& f) {
  f.Base<backend::GSResponse>();
  f("newTeamDetails", &CreateNewTeamResponse::NewTeamDetails);
}

void UpdateTeamResponse::Describe(Fields<UpdateTeamResponse>& f) {
  f.Base<backend::GSResponse>();
  // The same key and type as in GetTeamDetailsResponse, so an edit gives back the team in the form
  // in which it is fetched.
  f("teamDetails", &UpdateTeamResponse::TeamDetails);
}

void TeamJoinResponse::Describe(Fields<TeamJoinResponse>& f) {
  f.Base<backend::GSResponse>();
  f("newTeamDetails", &TeamJoinResponse::NewTeamDetails);
  // A text, not a flag: it has to be compared, and a non-empty value alone does not say that
  // joining worked.
  f("success", &TeamJoinResponse::Success);
}

void WithdrawJoinTeamResponse::Describe(Fields<WithdrawJoinTeamResponse>& f) {
  f.Base<backend::GSResponse>();
  f("teamID", &WithdrawJoinTeamResponse::TeamId);
  f("success", &WithdrawJoinTeamResponse::Success);
}

void TeamLeaveResponse::Describe(Fields<TeamLeaveResponse>& f) {
  f.Base<backend::GSResponse>();
  f("newTeamDetails", &TeamLeaveResponse::NewTeamDetails);
}

void DisbandTeamResponse::Describe(Fields<DisbandTeamResponse>& f) {
  f.Base<backend::GSResponse>();
  f("message", &DisbandTeamResponse::Message);
}

void AcceptNewTeamMemberResponse::Describe(Fields<AcceptNewTeamMemberResponse>& f) {
  f.Base<backend::GSResponse>();
  f("success", &AcceptNewTeamMemberResponse::Success);
}

void DismissNewTeamMemberResponse::Describe(Fields<DismissNewTeamMemberResponse>& f) {
  f.Base<backend::GSResponse>();
  f("success", &DismissNewTeamMemberResponse::Success);
}

void ChangedMember::Describe(Fields<ChangedMember>& f) {
  f("playerId", &ChangedMember::PlayerId);
  // Under this key stands a NewTeamDetails, the player's membership, and not the full TeamDetails
  // that the same key holds in GetTeamDetailsResponse.
  f("teamDetails", &ChangedMember::TeamDetails);
}

void ChangeTeamMemberTypeResponse::Describe(Fields<ChangeTeamMemberTypeResponse>& f) {
  f.Base<backend::GSResponse>();
  f("changedMember", &ChangeTeamMemberTypeResponse::ChangedMember);
}

}  // namespace corvane::social
