#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "game/social/model/team.h"

namespace corvane::social {

struct NewTeam {
  static void Describe(Fields<NewTeam>& f);

  std::string TeamID;
  std::string TeamName;
  std::string TypeType;
  std::string MemberType;
  int MemberTypeID = 0;
};

/// The player's membership, as the answers to creating, joining and leaving a team give it.
struct NewTeamDetails {
  static void Describe(Fields<NewTeamDetails>& f);

  std::optional<social::InstanceTeam> InstanceTeam;
  std::vector<NewTeam> TeamList;
};

}  // namespace corvane::social
