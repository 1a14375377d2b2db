// Everything that changes a team. Each event checks the sender's membership and rank.

#include <algorithm>

#include "core/codec.h"
#include "core/text.h"
#include "game/backend/model/push_codes.h"
#include "game/data/model/balance_settings.h"
#include "game/data/model/emoji_like.h"
#include "game/data/model/name_rules.h"
#include "server/arena/ladder.h"
#include "server/battle/battles.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"
#include "server/social/team_queries.h"

namespace corvane::server {
namespace {

namespace PushCodes = backend::PushCodes;

constexpr std::size_t MaxTextLength = 300;
// The limit is per team. FileApplication drops the applicant's earlier application before it
// compares.
constexpr std::size_t MostApplications = 50;
// Given both to outsiders and to members of too low a rank, so the refusal does not tell which of
// the two applied.
constexpr std::string_view NotAllowed = "team-not-allowed";

// Builds a new directory on each call, for the instance the sender plays in. Teams of other
// instances are out of reach.
TeamDirectory Teams(Request& request) {
  return {request, request.GetPlayer().Instance()};
}

// The directory is a temporary, but the team belongs to the instance's documents, so the reference
// outlives it. It ends when the team is disbanded.
StoredTeam& NamedTeam(Request& request) {
  return OrRefuse(Teams(request).Find(request.Text("teamID")), "invalid-team-id");
}

/// The sender's place in the team, which must be of this rank or a higher one.
StoredTeam::Member& RequireRank(Request& request, StoredTeam& team, TeamRank least) {
  StoredTeam::Member& member = OrRefuse(team.FindMember(request.GetPlayer().Id()), NotAllowed);
  // A higher rank has a smaller value: Leader comes before Officer, and Officer before Member.
  // Asking for Member therefore only asks for membership.
  Require(member.Rank <= least, NotAllowed);
  return member;
}

/// The member that the request names, who must stand below the sender.
StoredTeam::Member& NamedSubordinate(Request& request, StoredTeam& team) {
  const TeamRank own = RequireRank(request, team, TeamRank::Officer).Rank;
  StoredTeam::Member& member = OrRefuse(team.FindMember(request.Text("memberID")), "team-member-not-found");
  // Strictly below, so an officer can act on plain members but not on another officer, and nobody
  // can name themselves.
  Require(own < member.Rank, NotAllowed);
  return member;
}

// Lengths count UTF-16 units, not characters. A character outside the basic plane takes two, so a
// tag of two such characters has length 4 and exceeds the limit of 3.
void RequireTypedText(std::string_view text, std::size_t least, std::size_t most) {
  Require(Utf16Length(text) >= least && Utf16Length(text) <= most, Errors::InvalidData);
  Require(!data::HoldsEmojiLike(text), Errors::InvalidData);
}

// Shared by founding and updating. Trimming comes before the length check, so a tag of blanks
// counts as empty and is refused. The length of the name is left to CreateTeam, because UpdateTeam
// keeps the old name.
social::TeamCreationData ReadProfile(const Request& request) {
  auto profile = request.Read<social::TeamCreationData>("teamDetails");
  profile.TeamName = Trim(profile.TeamName);
  profile.Tag = Trim(profile.Tag);
  Require(!data::HasHiddenOrDirectional(profile.TeamName) && !data::HasHiddenOrDirectional(profile.Tag),
          Errors::InvalidData);
  RequireTypedText(profile.Tag, 1, 3);
  RequireTypedText(profile.Description, 0, MaxTextLength);
  return profile;
}

// Takes the first balance setting that is a team creation setting. Content without one is a server
// error, and the function relies on Refuse not returning.
int CreationPrice(const Content& content) {
  for (const auto& setting : content.All<Shared<data::BalanceSettings>>("BalanceSettings")) {
    if (const auto teams = setting.As<data::TeamCreationSetting>()) return teams->Content.TeamCreationCostCells;
  }
  Refuse(Errors::Internal);
}

// Reads the membership anew, so call it after the change. For a player in no team, such as one who
// has just applied, the reply holds an empty membership.
void ReplyMembership(Request& request) {
  request.Reply("newTeamDetails", MembershipOf(request, request.GetPlayer().Instance(), request.GetPlayer().Id()));
}

/// Tells the other members, and the one concerned, of a change.
void Announce(Request& request, const StoredTeam& team, const std::string& memberId, const char* action,
              const char* reason) {
  const social::TeamMemberUpdate update{std::to_string(request.NowMilliseconds()), memberId, action, team.Id, reason};
  for (const StoredTeam::Member& member : team.Members) {
    // The sender is left out because the reply already tells them. The recipients are the members
    // at this moment, so the order of Announce and the change decides who hears of it.
    if (member.PlayerId != request.GetPlayer().Id())
      request.Push(member.PlayerId, PushCodes::TeamMemberUpdated, ToJson(update, WholeRecords).as_object());
  }
}

void CreateTeam(Request& request) {
  Player& player = request.GetPlayer();
  TeamDirectory teams = Teams(request);
  const social::TeamCreationData profile = ReadProfile(request);
  RequireTypedText(profile.TeamName, 2, 24);
  Require(!teams.TeamOf(player.Id()), "team-already-member");
  // The comparison goes over every team of the instance, the rivals' included, and asks whether
  // names read alike rather than whether they are equal.
  for (const std::string& teamId : teams.TeamIds())
    Require(!data::ReadAlike(teams.Find(teamId)->Profile.TeamName, profile.TeamName), "team-name-not-unique");

  // Payment follows the checks on text, membership and name, so a request refused by one of them
  // costs nothing.
  player.Pay("sparks", CreationPrice(request.GetContent()));
  teams.Found(request.NewId(), profile, player.Id());
  ReplyMembership(request);
}

void UpdateTeam(Request& request) {
  StoredTeam& team = NamedTeam(request);
  RequireRank(request, team, TeamRank::Officer);
  social::TeamCreationData profile = ReadProfile(request);
  // The name is fixed at founding. Whatever name the request carries is replaced by the stored one
  // before the profile is overwritten.
  profile.TeamName = team.Profile.TeamName;
  team.Profile = std::move(profile);
  request.Reply("teamDetails", DetailsOf(request, team));
}

void DisbandTeam(Request& request) {
  StoredTeam& team = NamedTeam(request);
  RequireRank(request, team, TeamRank::Leader);
  for (const StoredTeam::Member& member : team.Members) {
    // Announce gets a stand-alone team with a single member, so each member hears only of their
    // own removal. With the real team, ten members would each receive a message about all ten.
    Announce(request, StoredTeam{.Id = team.Id, .Members = {member}}, member.PlayerId, "playerRemovedFromTeam",
             "disbanded");
  }
  // Last, because this erases the document that team refers to.
  Teams(request).Disband(team);
  request.Reply("message", "team-disbanded");
}

/// Files an application to the team and tells its leader and officers.
void FileApplication(Request& request, StoredTeam& team, social::TeamRequest application) {
  // A new application replaces the earlier one of the same player. Since this comes before the
  // limit, someone among 50 applicants can apply again: 49 remain, and the new one makes 50.
  std::erase_if(team.Applications, [&](const auto& earlier) { return earlier.NewMemberID == application.NewMemberID; });
  Require(team.Applications.size() < MostApplications, "team-maxMember-level");
  application.PowerLevel = PowerOf(*DefendersOf(request, application.NewMemberID), request.GetContent());
  application.Date = request.NowMilliseconds();
  application.TeamId = team.Id;
  application.Status = "PENDING";
  application.RequestID = request.NewId();
  // The application has been moved from, so the pushes below read the filed one. The reference
  // holds because nothing is added to the list in the loop.
  const auto& filed = team.Applications.emplace_back(std::move(application));
  for (const StoredTeam::Member& member : team.Members) {
    if (member.Rank != TeamRank::Member)
      request.Push(member.PlayerId, PushCodes::TeamInvite, ToJson(filed, WholeRecords).as_object());
  }
}

// The message is optional and at most MaxTextLength long. The application is for the sender, at
// the level they have now.
void Apply(Request& request, StoredTeam& team) {
  const Player& player = request.GetPlayer();
  const std::string message = request.Has("message") ? request.Text("message", MaxTextLength) : "";
  Require(!data::HoldsEmojiLike(message), Errors::InvalidData);
  FileApplication(
      request, team,
      {.CharacterName = player.Record().Name, .NewMemberID = player.Id(), .Level = player.Level(), .Message = message});
  request.Reply("success", "application-sent");
}

/// For trials: the rival who begins at `rank`, in no team yet, applies to the sender's team with `message`.
void RivalApplies(Request& request) {
  // The team is the sender's own, found by membership and not by a teamID in the request.
  StoredTeam& team = OrRefuse(Teams(request).TeamOf(request.GetPlayer().Id()), NotAllowed);
  const std::string rivalId = RivalId(request.Int("rank", 1));
  Require(!Teams(request).TeamOf(rivalId), "team-already-member");
  // A rank without a rival behind it yields no profile and is refused as invalid data.
  const auto rival = ProfileOf(request, rivalId);
  Require(rival.has_value(), Errors::InvalidData);
  FileApplication(request, team,
                  {.CharacterName = rival->Name,
                   .NewMemberID = rivalId,
                   .Level = rival->Level,
                   .Message = request.Has("message") ? request.Text("message", MaxTextLength) : ""});
  request.Reply("teamID", team.Id);
}

void Admit(Request& request, StoredTeam& team, const std::string& playerId) {
  // Announced before the player is added, so only the existing members get this push. The newcomer
  // learns of it from the reply in JoinTeam or from the acceptance push in Decide.
  Announce(request, team, playerId, "playerAddedToTeam", "joined");
  Teams(request).Add(team, playerId, TeamRank::Member);
}

void JoinTeam(Request& request) {
  StoredTeam& team = NamedTeam(request);
  Require(!Teams(request).TeamOf(request.GetPlayer().Id()), "team-already-member");
  Require(!team.IsFull(), "team-maxMember-level");
  // An open team takes the player at once, a closed one only files an application. Both paths need
  // a free place, as checked above.
  team.Profile.IsOpen ? Admit(request, team, request.GetPlayer().Id()) : Apply(request, team);
  ReplyMembership(request);
}

void Withdraw(Request& request) {
  StoredTeam& team = NamedTeam(request);
  const auto withdrawn = std::erase_if(
      team.Applications, [&](const auto& application) { return application.NewMemberID == request.GetPlayer().Id(); });
  // Nothing erased means that there was no application, for instance because it was decided on or
  // because the player joined a team, which clears all their applications.
  Require(withdrawn > 0, "team-request-already-processed");
  request.Reply("teamID", team.Id);
  request.Reply("success", "application-withdrawn");
}

void LeaveTeam(Request& request) {
  StoredTeam& team = NamedTeam(request);
  // Any member may leave except the leader, who must first pass the rank on through ChangeRank or
  // disband the team.
  Require(RequireRank(request, team, TeamRank::Member).Rank != TeamRank::Leader, "team-leader-cannot-leave");
  Announce(request, team, request.GetPlayer().Id(), "playerRemovedFromTeam", "left");
  Teams(request).Remove(team, request.GetPlayer().Id());
  ReplyMembership(request);
}

void Decide(Request& request, bool accepts) {
  StoredTeam& team = NamedTeam(request);
  RequireRank(request, team, TeamRank::Officer);
  const auto found = std::ranges::find(team.Applications, request.Text("requestID"), &social::TeamRequest::RequestID);
  Require(found != team.Applications.end(), "team-request-already-processed");
  // Taken out of the list before anything else. Admit ends in TeamDirectory::Add, which erases the
  // player's applications in every team, and the push below still needs this one.
  social::TeamRequest application = std::move(*found);
  team.Applications.erase(found);

  if (accepts) {
    // Checked again here, since the team may have filled up after the application was filed.
    Require(!team.IsFull(), "team-maxMember-level");
    Admit(request, team, application.NewMemberID);
  }
  application.Status = accepts ? "ACCEPTED" : "DECLINED";
  request.Push(application.NewMemberID, accepts ? PushCodes::TeamInviteAccepted : PushCodes::TeamInviteDeclined,
               ToJson(application, WholeRecords).as_object());
  request.Reply("success", ToLower(application.Status));
}

void KickMember(Request& request) {
  StoredTeam& team = NamedTeam(request);
  // A copy, not a reference: Remove erases the member that holds this text while it still compares
  // with it.
  const std::string memberId = NamedSubordinate(request, team).PlayerId;
  // Announced before the removal, so that the member concerned is still on the list and gets the
  // push.
  Announce(request, team, memberId, "playerRemovedFromTeam", "kicked");
  Teams(request).Remove(team, memberId);
}

void ChangeRank(Request& request) {
  StoredTeam& team = NamedTeam(request);
  StoredTeam::Member& member = NamedSubordinate(request, team);
  const auto rank = static_cast<TeamRank>(request.Int("newMemberTypeID", 0, static_cast<int>(TeamRank::Member)));
  // The sender needs at least the rank being given, and never less than Officer. An officer can
  // make a member an officer, but only the leader can name a new leader.
  StoredTeam::Member& sender = RequireRank(request, team, std::min(rank, TeamRank::Officer));
  if (member.Rank == rank) {
    // The client knows this refusal by its exact message.
    return request.FailAndKeepChanges(
        {{"error", JsonObject{{"invalid-parameter",
                               "The team member you're trying to promote/demote is already at that rank."}}}});
  }

  // Handing over leadership makes the old leader an officer in the same step, so the team keeps
  // exactly one. Both references point into Members, which does not change in size here.
  if (rank == TeamRank::Leader) sender.Rank = TeamRank::Officer;
  member.Rank = rank;
  Announce(request, team, member.PlayerId, "memberTypeChanged", "rank");
  request.Reply(
      "changedMember",
      JsonObject{{"playerId", member.PlayerId},
                 {"teamDetails",
                  ToJson(MembershipOf(request, request.GetPlayer().Instance(), member.PlayerId), WholeRecords)}});
}

/// A member is somebody others play with.
void KeepMembers(Request& request, const CharacterMayRetire& retiring) {
  // Looks in the instance of the retiring character, not the sender's. It only ever sets Keep and
  // leaves it alone otherwise, so it cannot undo what another handler decided.
  if (TeamDirectory(request, request.Instance(retiring.InstanceId)).TeamOf(retiring.PlayerId)) retiring.Keep = true;
}

}  // namespace

// Of the events here, only founding and joining name TeamsFeature. Those for people already in a
// team, or waiting for an answer, are registered without it.
CORVANE_SERVER_AREA("teams", area) {
  area.On(&KeepMembers);
  area.Event("CREATE_NEW_TEAM", &CreateTeam, {.Feature = TeamsFeature});
  area.Event("JOIN_TEAM", &JoinTeam, {.Feature = TeamsFeature});
  area.Event("UPDATE_TEAM", &UpdateTeam);
  area.Event("DISBAND_TEAM", &DisbandTeam);
  area.Event("WITHDRAW_JOIN_TEAM_REQUEST", &Withdraw);
  area.Event("LEAVE_TEAM", &LeaveTeam);
  area.Event("ACCEPT_NEW_TEAM_MEMBER_REQUEST", [](Request& request) { Decide(request, true); });
  area.Event("DISMISS_NEW_TEAM_MEMBER_REQUEST", [](Request& request) { Decide(request, false); });
  area.Event("KICK_TEAM_MEMBER", &KickMember);
  area.Event("CHANGE_TEAM_MEMBER_TYPE", &ChangeRank);
  area.Operation("team-application", &RivalApplies);
}

}  // namespace corvane::server
