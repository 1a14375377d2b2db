/*
 * Binds the wire names of teams, their members, applications and search results to the members
 * that hold them. TeamDetails is the outermost type: its lists of members and applications are
 * described by TeamMember and TeamRequest, so a key changed in those changes inside the details
 * too. The keys are plain strings that the compiler cannot check against the backend, and their
 * spelling varies from type to type.
 */
#include "game/social/model/team_details.h"

#include "core/fields.h"

namespace corvane::social {

// The rank travels twice, as a text and as a number; TeamMemberType() goes by the number alone.
void TeamMember::Describe(Fields<TeamMember>& f) {
  f("playerID", &TeamMember::PlayerID);
  f("name", &TeamMember::Name);
  f("level", &TeamMember::Level);
  f("powerLevel", &TeamMember::PowerLevel);
  f("isOnline", &TeamMember::IsOnline);
  f("lastSeen", &TeamMember::LastSeen);
  f("memberType", &TeamMember::MemberType);
  f("memberTypeID", &TeamMember::MemberTypeId);
}

// The applicant's id is "newMemberID" here, where a member has "playerID" and an update
// "memberPlayerID".
void TeamRequest::Describe(Fields<TeamRequest>& f) {
  f("characterName", &TeamRequest::CharacterName);
  f("newMemberID", &TeamRequest::NewMemberID);
  f("powerLevel", &TeamRequest::PowerLevel);
  f("level", &TeamRequest::Level);
  f("date", &TeamRequest::Date);
  f("teamID", &TeamRequest::TeamId);
  f("status", &TeamRequest::Status);
  f("message", &TeamRequest::Message);
  f("requestID", &TeamRequest::RequestID);
}

// No nested team or member is carried, just ids and texts, so a receiver has to find the member by
// "memberPlayerID" itself.
void TeamMemberUpdate::Describe(Fields<TeamMemberUpdate>& f) {
  f("timestamp", &TeamMemberUpdate::Timestamp);
  f("memberPlayerID", &TeamMemberUpdate::MemberPlayerID);
  f("action", &TeamMemberUpdate::Action);
  f("teamID", &TeamMemberUpdate::TeamID);
  f("reason", &TeamMemberUpdate::Reason);
}

void TeamDetails::Describe(Fields<TeamDetails>& f) {
  f("teamName", &TeamDetails::TeamName);
  f("description", &TeamDetails::Description);
  f("regionID", &TeamDetails::RegionID);
  f("languageID", &TeamDetails::LanguageID);
  f("tag", &TeamDetails::Tag);
  f("isOpen", &TeamDetails::IsOpen);
  f("leaderID", &TeamDetails::LeaderID);
  f("teamID", &TeamDetails::TeamID);
  f("level", &TeamDetails::Level);
  f("powerLevel", &TeamDetails::PowerLevel);
  f("maxMembers", &TeamDetails::MaxMembers);
  f("memberCount", &TeamDetails::MemberCount);
  f("xp", &TeamDetails::Xp);
  f("cardID", &TeamDetails::CardID);
  f("pendingRequestLimit", &TeamDetails::PendingRequestLimit);
  f("unlockedCards", &TeamDetails::UnlockedCards);
  f("officerList", &TeamDetails::OfficerList);
  f("leaderName", &TeamDetails::LeaderName);
  // The key differs from the member's name, so renaming either to match the other would break the
  // binding or its users.
  f("memberDetailsList", &TeamDetails::TeamMembers);
  f("teamRequests", &TeamDetails::TeamRequests);
  f("alreadyApplied", &TeamDetails::AlreadyApplied);
  f("chatHistory", &TeamDetails::ChatHistory);
  f("canApplyOrJoin", &TeamDetails::CanApplyOrJoin);
}

// Shares many keys with TeamDetails but is bound apart from it, so a key that changes for both
// must be changed in both places. The lists of members, officers and applications belong to the
// details alone.
void TeamSearchResult::Describe(Fields<TeamSearchResult>& f) {
  f("teamName", &TeamSearchResult::TeamName);
  f("description", &TeamSearchResult::Description);
  f("regionID", &TeamSearchResult::RegionId);
  f("languageID", &TeamSearchResult::LanguageId);
  f("logoId", &TeamSearchResult::LogoId);
  f("tag", &TeamSearchResult::Tag);
  f("isOpen", &TeamSearchResult::IsOpen);
  f("leaderID", &TeamSearchResult::LeaderID);
  f("teamID", &TeamSearchResult::TeamID);
  f("level", &TeamSearchResult::Level);
  f("avgMemberLevel", &TeamSearchResult::AvgMemberLevel);
  f("powerLevel", &TeamSearchResult::PowerLevel);
  f("maxMembers", &TeamSearchResult::MaxMembers);
  f("memberCount", &TeamSearchResult::MemberCount);
}

}  // namespace corvane::social
