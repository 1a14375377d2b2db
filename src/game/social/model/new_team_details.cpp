/*
 * Binds the wire names of a player's membership; the entries of "teamList" go through NewTeam's
 * own Describe, so a key changed there changes for the answers that carry NewTeamDetails.
 */
#include "game/social/model/new_team_details.h"

#include "core/fields.h"

namespace corvane::social {

void NewTeam::Describe(Fields<NewTeam>& f) {
  f("teamID", &NewTeam::TeamID);
  f("teamName", &NewTeam::TeamName);
  f("typeType", &NewTeam::TypeType);
  f("memberType", &NewTeam::MemberType);
  f("memberTypeID", &NewTeam::MemberTypeID);
}

void NewTeamDetails::Describe(Fields<NewTeamDetails>& f) {
  f("instanceTeam", &NewTeamDetails::InstanceTeam);
  f("teamList", &NewTeamDetails::TeamList);
}

}  // namespace corvane::social
