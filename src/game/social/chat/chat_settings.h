#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "engine/render/color.h"
#include "game/social/model/team_member_type.h"

namespace corvane::social {

/// How rows of one kind of message look: "admin", "player", "other" or "leader".
struct ChatSetting {
  static void Describe(Fields<ChatSetting>& f);

  std::string MessageType;
  engine::Color BackgroundColor;
  engine::Color NameColor;
  engine::Color MessageColor;
};

/// The looks of the chat rows, read once from assets/settings/chat.xml and shared by both chats.
struct ChatSettings {
  static void Describe(Fields<ChatSettings>& f);
  static ChatSettings Load();

  /// Throws for a kind that the settings lack.
  const ChatSetting& Get(std::string_view messageType) const;
  /// An icon name; empty for no rank.
  std::string GetRank(TeamMemberType type) const;

  std::vector<ChatSetting> Settings;
  std::string LeaderIcon;
  std::string OfficerIcon;
  std::string MemberIcon;
};

}  // namespace corvane::social
