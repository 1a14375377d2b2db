/*
 * Declares the data of a team as the backend gives it: a short form for search results and a full
 * one with members, applications and chat. The types are plain values with defaults, filled
 * through their Describe functions. The few methods derive a rank, a display name or whether the
 * team is full from the stored fields at each call, so nothing has to be kept in step.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/character_name.h"
#include "game/social/model/chat_message.h"
#include "game/social/model/team.h"

namespace corvane::social {

struct TeamMember {
  std::string PlayerID;
  std::string Name;
  int Level = 0;
  std::int64_t PowerLevel = 0;
  bool IsOnline = false;
  std::int64_t LastSeen = 0;  ///< Unix milliseconds.
  std::string MemberType;
  int MemberTypeId = 0;

  // Ids 0, 1 and 2 give Leader, Officer and Member; another number, such as -1, gives None. The
  // return type is qualified because the method has the same name as the type.
  social::TeamMemberType TeamMemberType() const { return MemberTypeOf(MemberTypeId); }
  std::string TrimmedName() const { return backend::NameWithoutNumber(Name); }

  static void Describe(Fields<TeamMember>& f);
};

/// An application to a team; also the payload of the pushes about one.
struct TeamRequest {
  std::string CharacterName;
  std::string NewMemberID;
  int PowerLevel = 0;
  int Level = 0;
  std::int64_t Date = 0;
  std::string TeamId;
  // Kept as text, so a status that this code does not know survives unchanged.
  std::string Status;  ///< "PENDING" while it is open.
  std::string Message;
  std::string RequestID;

  std::string TrimmedName() const { return backend::NameWithoutNumber(CharacterName); }

  static void Describe(Fields<TeamRequest>& f);
};

/// The payload of the push "teamMemberUpdate".
struct TeamMemberUpdate {
  std::string Timestamp;
  std::string MemberPlayerID;
  std::string Action;
  std::string TeamID;
  std::string Reason;

  static void Describe(Fields<TeamMemberUpdate>& f);
};

struct TeamDetails {
  std::string TeamName;
  std::string Description;
  int RegionID = 0;
  int LanguageID = 0;
  std::string Tag;
  bool IsOpen = false;
  std::string LeaderID;
  std::string TeamID;
  float Level = 0;
  std::int64_t PowerLevel = 0;
  // The counts are floating point here, while TeamSearchResult holds its own as int.
  float MaxMembers = 0;
  float MemberCount = 0;
  float Xp = 0;
  float CardID = 0;
  float PendingRequestLimit = 0;
  std::vector<float> UnlockedCards;
  std::vector<std::string> OfficerList;
  std::string LeaderName;
  // Bound to the key "memberDetailsList".
  std::vector<TeamMember> TeamMembers;
  std::vector<TeamRequest> TeamRequests;
  bool AlreadyApplied = false;
  std::vector<Shared<Message>> ChatHistory;
  // Comes with the answer like AlreadyApplied and is not worked out here; IsFull is a separate
  // test on the counts.
  bool CanApplyOrJoin = false;

  // A team of 30 with 30 members is full, and so is one with more members than its limit. Details
  // not yet filled have 0 for both and count as full.
  bool IsFull() const { return MaxMembers <= MemberCount; }

  static void Describe(Fields<TeamDetails>& f);
};

/// A team as a search finds it.
struct TeamSearchResult {
  std::string TeamName;
  std::string Description;
  int RegionId = 0;
  int LanguageId = 0;
  int LogoId = 0;
  std::string Tag;
  bool IsOpen = false;
  std::string LeaderID;
  std::string TeamID;
  int Level = 0;
  int AvgMemberLevel = 0;
  std::int64_t PowerLevel = 0;
  int MaxMembers = 0;
  int MemberCount = 0;

  static void Describe(Fields<TeamSearchResult>& f);
};

}  // namespace corvane::social
