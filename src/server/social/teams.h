#pragma once

// The teams of an instance, as stored.

#include <cstdint>
#include <string>
#include <vector>

#include "game/social/model/team.h"
#include "game/social/model/team_details.h"
#include "game/social/model/team_options.h"
#include "server/frame/documents.h"

namespace corvane::server {

class Request;

/// As the wire numbers them.
enum class TeamRank { Leader, Officer, Member };

/// A document of the instance, under its id.
struct StoredTeam {
  static constexpr std::string_view Kind = "Team";
  static constexpr int MaxMembers = 30;
  static void Describe(Fields<StoredTeam>& f);

  struct Member {
    static void Describe(Fields<Member>& f);

    std::string PlayerId;
    TeamRank Rank = TeamRank::Member;
  };

  /// Null for an outsider.
  Member* FindMember(const std::string& playerId);
  bool IsFull() const { return std::ssize(Members) >= MaxMembers; }

  std::string Id;
  social::TeamCreationData Profile;
  std::vector<Member> Members;
  std::vector<social::TeamRequest> Applications;
  std::vector<social::Message> Chat;
};

/// Which team everybody is in: one document of the instance, which also lists the teams.
class TeamDirectory {
 public:
  /// The rivals' teams are founded when an instance is first asked.
  TeamDirectory(const Request& request, Documents instance);

  std::vector<std::string> TeamIds() const;
  /// Both are null when there is none.
  StoredTeam* Find(const std::string& teamId) const;
  StoredTeam* TeamOf(const std::string& playerId) const;

  StoredTeam& Found(std::string teamId, social::TeamCreationData profile, const std::string& leaderId);
  /// Also withdraws the player's applications to any team.
  void Add(StoredTeam& team, const std::string& playerId, TeamRank rank);
  void Remove(StoredTeam& team, const std::string& playerId);
  void Disband(StoredTeam& team);

 private:
  struct Index;

  Documents _instance;
  Index& _index;
};

/// A player's or rival's membership as the client holds it; it lists no team for someone without one.
[[nodiscard]] social::Team MembershipOf(const Request& request, Documents instance, const std::string& playerId);

}  // namespace corvane::server
