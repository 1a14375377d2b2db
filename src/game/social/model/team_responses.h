/*
 * Declares one answer type for each team request, all built on backend::GSResponse. Answers that
 * show a whole team hold a shared TeamDetails, while those that change the player's own membership
 * hold an optional NewTeamDetails. The rest carry little more than a text for the outcome.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/social/model/new_team_details.h"
#include "game/social/model/team_details.h"

namespace corvane::social {

struct SearchTeamsResponse : backend::GSResponse {
  int TotalPages = 0;
  std::vector<TeamSearchResult> TeamList;

  static void Describe(Fields<SearchTeamsResponse>& f);
};

struct GetTeamDetailsResponse : backend::GSResponse {
  // The type is qualified because the member has the same name, which would otherwise change its
  // meaning within the struct; the same holds for the other members named after their type.
  Shared<social::TeamDetails> TeamDetails;

  static void Describe(Fields<GetTeamDetailsResponse>& f);
};

struct CreateNewTeamResponse : backend::GSResponse {
  // Empty until a membership is set, so test it before use. That differs from a membership that is
  // there but lists no teams.
  std::optional<social::NewTeamDetails> NewTeamDetails;

  static void Describe(Fields<CreateNewTeamResponse>& f);
};

struct UpdateTeamResponse : backend::GSResponse {
  Shared<social::TeamDetails> TeamDetails;

  static void Describe(Fields<UpdateTeamResponse>& f);
};

struct TeamJoinResponse : backend::GSResponse {
  std::optional<social::NewTeamDetails> NewTeamDetails;
  std::string Success;

  static void Describe(Fields<TeamJoinResponse>& f);
};

struct WithdrawJoinTeamResponse : backend::GSResponse {
  std::string TeamId;
  std::string Success;

  static void Describe(Fields<WithdrawJoinTeamResponse>& f);
};

struct TeamLeaveResponse : backend::GSResponse {
  std::optional<social::NewTeamDetails> NewTeamDetails;

  static void Describe(Fields<TeamLeaveResponse>& f);
};

struct DisbandTeamResponse : backend::GSResponse {
  std::string Message;

  static void Describe(Fields<DisbandTeamResponse>& f);
};

struct AcceptNewTeamMemberResponse : backend::GSResponse {
  std::string Success;

  static void Describe(Fields<AcceptNewTeamMemberResponse>& f);
};

struct DismissNewTeamMemberResponse : backend::GSResponse {
  std::string Success;

  static void Describe(Fields<DismissNewTeamMemberResponse>& f);
};

// Adds no fields, so it needs no Describe of its own.
struct KickTeamMemberResponse : backend::GSResponse {};

// The player whose rank was changed, with the membership that results; it is nested in
// ChangeTeamMemberTypeResponse.
struct ChangedMember {
  std::string PlayerId;
  std::optional<social::NewTeamDetails> TeamDetails;

  static void Describe(Fields<ChangedMember>& f);
};

struct ChangeTeamMemberTypeResponse : backend::GSResponse {
  // Two optionals lie on the way to the membership, this one and the TeamDetails inside it, and
  // both need a test.
  std::optional<social::ChangedMember> ChangedMember;

  static void Describe(Fields<ChangeTeamMemberTypeResponse>& f);
};

}  // namespace corvane::social
