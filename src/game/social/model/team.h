#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"

namespace corvane::social {

/// The backend's own record of a player's team on one instance: carried along, never interpreted.
struct InstanceTeam {
  static void Describe(Fields<InstanceTeam>& f);

  std::string TeamId;
  OrderedMap<std::string, std::string> Entries;
};

/// One membership.
struct TeamList {
  static void Describe(Fields<TeamList>& f);

  static constexpr int UnknownMemberType = -1;

  std::string TeamID;
  std::string TeamName;
  std::string TeamTag;
  std::string TypeType;
  std::string MemberType;
  /// 0 leader, 1 officer, 2 member.
  int MemberTypeID = 0;
};

/// The teams that a player belongs to. Only the first counts.
struct Team {
  static void Describe(Fields<Team>& f);

  std::optional<social::InstanceTeam> InstanceTeam;
  std::vector<social::TeamList> TeamList;

  /// Of the first membership; empty without one.
  std::string Name() const { return HasTeam() ? TeamList.front().TeamName : ""; }
  std::string Tag() const { return HasTeam() ? TeamList.front().TeamTag : ""; }
  std::string Id() const { return HasTeam() ? TeamList.front().TeamID : ""; }
  bool HasTeam() const { return !TeamList.empty(); }
  int TeamCount() const { return static_cast<int>(TeamList.size()); }

  bool Contains(std::string_view teamId) const;
  /// Appends the membership unless its team is listed.
  void Add(social::TeamList team);
  void Remove(std::string teamId);
};

}  // namespace corvane::social
