/*
 * Binds the wire names of a player's teams and edits the list of memberships by team id.
 */
#include "game/social/model/team.h"

#include <algorithm>
#include <utility>

#include "core/fields.h"

namespace corvane::social {

void InstanceTeam::Describe(Fields<InstanceTeam>& f) {
  f("teamId", &InstanceTeam::TeamId).OmitEmpty();
  f.Rest(&InstanceTeam::Entries);
}

void TeamList::Describe(Fields<TeamList>& f) {
  f("teamID", &TeamList::TeamID);
  f("teamName", &TeamList::TeamName);
  f("teamTag", &TeamList::TeamTag);
  f("typeType", &TeamList::TypeType);
  f("memberType", &TeamList::MemberType);
  f("memberTypeID", &TeamList::MemberTypeID);
}

void Team::Describe(Fields<Team>& f) {
  f("instanceTeam", &Team::InstanceTeam);
  f("teamList", &Team::TeamList);
}

bool Team::Contains(std::string_view teamId) const {
  // An empty id matches nothing, even an entry whose own id is empty.
  return !teamId.empty() && std::ranges::find(TeamList, teamId, &social::TeamList::TeamID) != TeamList.end();
}

void Team::Add(social::TeamList team) {
  if (!Contains(team.TeamID)) TeamList.push_back(std::move(team));
}

void Team::Remove(std::string teamId) {
  // The id is taken by value, so one that was read from an entry of the list stays intact while
  // erase_if moves the entries. Removing the first entry makes the next one the team that counts.
  if (!teamId.empty()) std::erase_if(TeamList, [&](const social::TeamList& team) { return team.TeamID == teamId; });
}

}  // namespace corvane::social
