/*
 * Stores the teams of an instance and keeps an index beside them, which lists the team ids and
 * maps each player to a team. The directory's constructor founds the rivals' teams from the
 * content when the index lists none. Founding, adding, removing and disbanding change team and
 * index together, and lookups by player rely on the two agreeing. MembershipOf turns such a lookup
 * into what the client is shown.
 */
#include "server/social/teams.h"

#include <algorithm>
#include <map>

#include "core/fields.h"
#include "core/text.h"
#include "server/arena/ladder.h"
#include "server/frame/content.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

/// A document of "RivalTeams".
struct RivalTeam : social::TeamCreationData {
  static void Describe(Fields<RivalTeam>& f) {
    f.Base<TeamCreationData>();
    f("members", &RivalTeam::FirstRanks);
  }

  // Ladder ranks at which the rivals begin, in order of standing: the first leads, the second is
  // the officer, the rest are members.
  std::vector<int> FirstRanks;
};

}  // namespace

struct TeamDirectory::Index {
  static constexpr std::string_view Kind = "TeamIndex";
  static void Describe(Fields<Index>& f) {
    f("teams", &Index::TeamIds);
    f("members", &Index::TeamOfPlayer);
  }

  // Each id here must have a StoredTeam document, because Add follows them without a null check.
  std::vector<std::string> TeamIds;
  std::map<std::string, std::string> TeamOfPlayer;
};

void StoredTeam::Member::Describe(Fields<Member>& f) {
  f("playerID", &Member::PlayerId);
  f("rank", &Member::Rank);
}

void StoredTeam::Describe(Fields<StoredTeam>& f) {
  f("id", &StoredTeam::Id);
  f("profile", &StoredTeam::Profile);
  f("members", &StoredTeam::Members);
  f("applications", &StoredTeam::Applications);
  f("chat", &StoredTeam::Chat);
}

// The pointer leads into Members and is good only until a member is added or removed.
StoredTeam::Member* StoredTeam::FindMember(const std::string& playerId) {
  const auto found = std::ranges::find(Members, playerId, &Member::PlayerId);
  return found == Members.end() ? nullptr : &*found;
}

TeamDirectory::TeamDirectory(const Request& request, Documents instance)
    : _instance(std::move(instance)), _index(_instance.Get<Index>()) {
  if (!_index.TeamIds.empty()) return;
  for (const RivalTeam& rivals : request.GetContent().All<RivalTeam>("RivalTeams")) {
    // The id comes from the tag, so ABC gives rivals-abc. An empty list of ranks makes at(0)
    // throw.
    StoredTeam& team = Found("rivals-" + ToLower(rivals.Tag), rivals, RivalId(rivals.FirstRanks.at(0)));
    for (std::size_t i = 1; i < rivals.FirstRanks.size(); ++i)
      Add(team, RivalId(rivals.FirstRanks[i]), i == 1 ? TeamRank::Officer : TeamRank::Member);
  }
}

std::vector<std::string> TeamDirectory::TeamIds() const {
  return _index.TeamIds;
}

StoredTeam* TeamDirectory::Find(const std::string& teamId) const {
  return _instance.Find<StoredTeam>(teamId);
}

// Answers from the index alone, without searching the members of each team.
StoredTeam* TeamDirectory::TeamOf(const std::string& playerId) const {
  const auto found = _index.TeamOfPlayer.find(playerId);
  return found == _index.TeamOfPlayer.end() ? nullptr : Find(found->second);
}

StoredTeam& TeamDirectory::Found(std::string teamId, social::TeamCreationData profile, const std::string& leaderId) {
  auto& team = _instance.Get<StoredTeam>(teamId);
  // Assigning the whole value resets members, applications and chat. The id is copied here and
  // moved only on the next line.
  team = {teamId, std::move(profile)};
  _index.TeamIds.push_back(std::move(teamId));
  Add(team, leaderId, TeamRank::Leader);
  return team;
}

void TeamDirectory::Add(StoredTeam& team, const std::string& playerId, TeamRank rank) {
  team.Members.push_back({playerId, rank});
  _index.TeamOfPlayer[playerId] = team.Id;
  // Whoever joins a team has no more use for applications, so they go from every team, this one
  // included. Neither a full team nor an earlier membership is checked here; callers do that
  // first.
  for (const std::string& teamId : _index.TeamIds) {
    std::erase_if(Find(teamId)->Applications,
                  [&](const auto& application) { return application.NewMemberID == playerId; });
  }
}

// The index entry and the member go together. Nothing here stops the leader from being removed, so
// callers must.
void TeamDirectory::Remove(StoredTeam& team, const std::string& playerId) {
  _index.TeamOfPlayer.erase(playerId);
  std::erase_if(team.Members, [&](const StoredTeam::Member& member) { return member.PlayerId == playerId; });
}

void TeamDirectory::Disband(StoredTeam& team) {
  for (const StoredTeam::Member& member : team.Members) _index.TeamOfPlayer.erase(member.PlayerId);
  std::erase(_index.TeamIds, team.Id);
  // Last, since team refers to the document being erased and its members and id are needed above.
  _instance.Erase<StoredTeam>(team.Id);
}

social::Team MembershipOf(const Request& request, Documents instance, const std::string& playerId) {
  social::Team membership;
  if (StoredTeam* team = TeamDirectory(request, std::move(instance)).TeamOf(playerId)) {
    // Dereferenced without a check: a player whom the index places in a team must be among its
    // members.
    const TeamRank rank = team->FindMember(playerId)->Rank;
    membership.Add({team->Id, team->Profile.TeamName, team->Profile.Tag, social::Message::StandardTeam,
                    ToLower(EnumName(rank)), static_cast<int>(rank)});
  }
  return membership;
}

}  // namespace corvane::server
