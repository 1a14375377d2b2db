// What anybody may learn about teams: the search, a team's page, and the character's own membership.

#include "server/social/team_queries.h"

#include <algorithm>

#include "core/fields.h"
#include "core/text.h"
#include "game/backend/model/character_data.h"
#include "game/backend/model/character_overview.h"
#include "server/arena/ladder.h"
#include "server/battle/battles.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t MostResults = 30;
/// Presence is written this seldom, so that being connected costs no write every few seconds.
constexpr std::chrono::milliseconds PresenceInterval = 1min;
// Used for members without a presence record. Three hours is far beyond the two minutes that count
// as online, so they show as offline.
constexpr std::chrono::milliseconds RivalsLastSeen = 3h;

// One record per player, kept in the instance so that teammates' pages can look it up by player
// id.
struct Presence {
  static constexpr std::string_view Kind = "Presence";
  static void Describe(Fields<Presence>& f) { f("lastSeen", &Presence::LastSeen); }

  std::int64_t LastSeen = 0;
};

void NotePresence(Request& request, const PlayerTick& tick) {
  auto& presence = tick.Who.State<Presence>();
  // With a record written at 12:00:00, a tick at 12:00:59 writes nothing and one at 12:01:00
  // writes again. A missing record starts at 0, so the first tick writes.
  if (request.NowMilliseconds() - presence.LastSeen >= PresenceInterval.count())
    presence.LastSeen = request.NowMilliseconds();
}

social::TeamMember MemberDetails(Request& request, const StoredTeam::Member& member) {
  // Every member must have a profile, rival or player: value() throws if there is none.
  const auto profile = ProfileOf(request, member.PlayerId).value();
  const std::int64_t now = request.NowMilliseconds();
  const auto* presence = request.GetPlayer().Instance().Find<Presence>(member.PlayerId);
  // The sender counts as seen right now, whatever the record says. Others have their record, or
  // the fixed time for rivals.
  const std::int64_t lastSeen = member.PlayerId == request.GetPlayer().Id() ? now
                                : presence                                  ? presence->LastSeen
                                                                            : now - RivalsLastSeen.count();
  return {.PlayerID = member.PlayerId,
          .Name = profile.Name,
          .Level = profile.Level,
          .PowerLevel = PowerOf(*DefendersOf(request, member.PlayerId), request.GetContent()),
          .IsOnline = now - lastSeen < 2 * PresenceInterval.count(),
          .LastSeen = lastSeen,
          .MemberType = ToLower(EnumName(member.Rank)),
          .MemberTypeId = static_cast<int>(member.Rank)};
}

// All conditions must hold. The text may occur in the name or in the tag. A region or language
// left out falls back to the team's own value and so always fits. A set isOpen leaves out closed
// teams, and the mere presence of teamSize leaves out full ones.
bool Matches(const Request& request, const StoredTeam& team) {
  const social::TeamCreationData& profile = team.Profile;
  const std::string text = request.Has("searchString") ? Trim(request.Text("searchString")) : "";
  return (ContainsIgnoreCase(profile.TeamName, text) || ContainsIgnoreCase(profile.Tag, text)) &&
         request.Optional<int>("regionID").value_or(profile.RegionID) == profile.RegionID &&
         request.Optional<int>("languageID").value_or(profile.LanguageID) == profile.LanguageID &&
         (profile.IsOpen || !request.Flag("isOpen")) && (!team.IsFull() || !request.Has("teamSize"));
}

void SearchTeams(Request& request) {
  const TeamDirectory teams(request, request.GetPlayer().Instance());
  std::vector<social::TeamSearchResult> results;
  // The first 30 matches in the directory's order are kept, and the sorting below arranges only
  // those. The size is tested first, so no further team is matched or worked out once the list is
  // full.
  for (const std::string& teamId : teams.TeamIds()) {
    StoredTeam& team = *teams.Find(teamId);
    // A result is the summary of the team's page, under the same names.
    if (results.size() < MostResults && Matches(request, team))
      results.push_back(FromJson<social::TeamSearchResult>(ToJson(DetailsOf(request, team), WholeRecords)));
  }

  const int level = request.GetPlayer().Level();
  const bool recommends = request.Flag("showRecommended");
  // Recommended teams come by distance from the sender's level: at level 20, a team of level 18
  // (distance 2) precedes one of level 25 (distance 5). Otherwise the power is negated, so the
  // strongest comes first. Ties keep the directory's order.
  std::ranges::stable_sort(
      results, {}, [&](const auto& team) { return recommends ? std::abs(team.Level - level) : -team.PowerLevel; });
  request.Reply("teamList", results);
  // The whole list goes out in one reply, so there is never a second page.
  request.Reply("totalPages", 1);
}

void GetTeamDetails(Request& request) {
  const TeamDirectory teams(request, request.GetPlayer().Instance());
  request.Reply("teamDetails", DetailsOf(request, OrRefuse(teams.Find(request.Text("teamID")), "invalid-team-id")));
}

// The character concerned comes from the happening and need not be the sender. Without a team, the
// membership is empty.
void AddToCharacter(Request& request, const CharacterDataWanted& wanted) {
  wanted.Data.Team = MembershipOf(request, wanted.Who.Instance(), wanted.Who.Id());
}

void AddToOverview(Request& request, const OverviewWanted& wanted) {
  wanted.Overview.Team = MembershipOf(request, wanted.Who.Instance(), wanted.Who.Id());
}

}  // namespace

// Works out the page from the members as they are now, and nothing is stored. What depends on the
// viewer is decided by the request's player.
social::TeamDetails DetailsOf(Request& request, StoredTeam& team) {
  const Player& asker = request.GetPlayer();
  social::TeamDetails details{.TeamName = team.Profile.TeamName,
                              .Description = team.Profile.Description,
                              .RegionID = team.Profile.RegionID,
                              .LanguageID = team.Profile.LanguageID,
                              .Tag = team.Profile.Tag,
                              .IsOpen = team.Profile.IsOpen,
                              .TeamID = team.Id,
                              .MaxMembers = StoredTeam::MaxMembers,
                              .MemberCount = static_cast<float>(team.Members.size())};
  int levels = 0;
  for (const StoredTeam::Member& member : team.Members) {
    // The reference is good only within this turn of the loop, since the next emplace_back may
    // move the elements.
    const social::TeamMember& shown = details.TeamMembers.emplace_back(MemberDetails(request, member));
    levels += shown.Level;
    details.PowerLevel += shown.PowerLevel;
    if (member.Rank == TeamRank::Leader) details.LeaderID = member.PlayerId;
    if (member.Rank == TeamRank::Officer) details.OfficerList.push_back(member.PlayerId);
  }
  // Sorted by rank, highest first. The sort is stable, so members of equal rank stay in the order
  // in which they joined.
  std::ranges::stable_sort(details.TeamMembers, {}, &social::TeamMember::MemberTypeId);
  // The average level, rounded. Levels 10 and 15 give 25 / 2 = 12.5 and so 13; the division is
  // done in floats, as whole numbers would give 12.
  details.Level = std::round(static_cast<float>(levels) / details.MemberCount);

  const StoredTeam::Member* own = team.FindMember(asker.Id());
  if (own && own->Rank != TeamRank::Member) details.TeamRequests = team.Applications;
  if (own) {
    for (const social::Message& message : team.Chat) details.ChatHistory.push_back(Share(message));
  }
  details.AlreadyApplied =
      std::ranges::find(team.Applications, asker.Id(), &social::TeamRequest::NewMemberID) != team.Applications.end();
  // Says only that there is a place and that the asker has no team. An application already filed
  // does not change it and is told by AlreadyApplied.
  details.CanApplyOrJoin = !team.IsFull() && !TeamDirectory(request, asker.Instance()).TeamOf(asker.Id());
  return details;
}

CORVANE_SERVER_AREA("teams", area) {
  area.Event("SEARCH_TEAMS", &SearchTeams, {.Feature = TeamsFeature});
  area.Event("GET_TEAM_DETAILS", &GetTeamDetails);
  area.On(&NotePresence);
  area.On(&AddToCharacter);
  area.On(&AddToOverview);
}

}  // namespace corvane::server
