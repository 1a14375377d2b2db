#pragma once

namespace corvane::social {

/// A rank in a team.
enum class TeamMemberType { None, Leader, Officer, Member };

/// The wire counts from 0, for the leader.
constexpr TeamMemberType MemberTypeOf(int memberTypeId) {
  return memberTypeId >= 0 && memberTypeId <= 2 ? static_cast<TeamMemberType>(memberTypeId + 1) : TeamMemberType::None;
}

}  // namespace corvane::social
