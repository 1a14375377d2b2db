#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "core/json.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/social/model/team.h"
#include "game/social/model/team_member_type.h"

namespace corvane::social {

enum class BanState { None, Shadow, Full };

struct SenderTeamDetails : TeamList {
  std::int64_t DateAdded = 0;

  social::TeamMemberType TeamMemberType() const { return MemberTypeOf(MemberTypeID); }

  static void Describe(Fields<SenderTeamDetails>& f);
};

/// A message of the global chat or of a team's.
struct Message {
  static constexpr const char* Instance = "instance";
  static constexpr const char* StandardTeam = "standardTeam";

  virtual ~Message() = default;

  std::string Type;  ///< "admin" for the game's administrators, empty for a player.
  std::string FontColor;
  std::string FromId;
  std::string Id;
  std::string Text;
  std::int64_t When = 0;  ///< Unix milliseconds.
  std::string Who;
  std::string TeamType;
  std::string TeamId;
  std::optional<SenderTeamDetails> TeamDetails;

  static void Describe(Fields<Message>& f);
};

struct AdminMessage : Message {
  struct Commands {
    static constexpr const char* NewMessage = "newMessage";
    static constexpr const char* Delete = "delete";
  };

  /// The payload of the push "adminMessage".
  struct DataPayload {
    std::string Type;
    std::string Message;
    std::string MessageID;
    std::int64_t Date = 0;
    std::string UserName;
    std::string FontColor;
    bool Pin = false;
    std::string Cmd;
    data::ID Id;

    static void Describe(Fields<DataPayload>& f);
  };

  DataPayload Data;

  /// From the push; empty when its payload cannot be read.
  static Shared<AdminMessage> Create(const Json& payload);
  /// From an entry of the history; empty unless that is an administrator's.
  static Shared<AdminMessage> Create(const Message& entry);
};

}  // namespace corvane::social
