#pragma once

#include <string_view>

namespace corvane::social {

/// A rank in a team.
enum class TeamMemberType { None, Leader, Officer, Member };

/// The wire counts from 0, for the leader.
constexpr TeamMemberType MemberTypeOf(int memberTypeId) {
  return memberTypeId >= 0 && memberTypeId <= 2 ? static_cast<TeamMemberType>(memberTypeId + 1) : TeamMemberType::None;
}

/// The term that names a rank; empty for none.
constexpr std::string_view TermOf(TeamMemberType type) {
  switch (type) {
    case TeamMemberType::Leader: return "Interface/Teams/page_teamleader";
    case TeamMemberType::Officer: return "Interface/Teams/page_officer";
    case TeamMemberType::Member: return "Interface/Teams/page_member";
    case TeamMemberType::None: break;
  }
  return "";
}

}  // namespace corvane::social
