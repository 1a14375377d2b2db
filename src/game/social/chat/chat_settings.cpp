/*
 * Reads the colours and rank icons of chat rows from the settings and looks them up by message
 * kind or team rank; ChatService loads them once and passes the results on to the rows.
 */
#include "game/social/chat/chat_settings.h"

#include <stdexcept>

#include "core/fields.h"
#include "engine/scene/settings.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::social {

void ChatSetting::Describe(Fields<ChatSetting>& f) {
  f("messageType", &ChatSetting::MessageType).Required();
  f("backgroundColor", &ChatSetting::BackgroundColor).Required();
  f("nameColor", &ChatSetting::NameColor).Required();
  f("messageColor", &ChatSetting::MessageColor).Required();
}

void ChatSettings::Describe(Fields<ChatSettings>& f) {
  f("settings", &ChatSettings::Settings).Required();
  f("leaderIcon", &ChatSettings::LeaderIcon).Required();
  f("officerIcon", &ChatSettings::OfficerIcon).Required();
  f("memberIcon", &ChatSettings::MemberIcon).Required();
}

ChatSettings ChatSettings::Load() {
  return engine::LoadSettings<ChatSettings>("settings/chat");
}

// The first entry of a kind wins if there are several. The reference points into Settings, so that
// vector must not change while a row's data still refers to it.
const ChatSetting& ChatSettings::Get(std::string_view messageType) const {
  for (const ChatSetting& setting : Settings) {
    if (setting.MessageType == messageType) return setting;
  }
  throw std::runtime_error("Message Type: " + std::string(messageType) + " has no settings");
}

std::string ChatSettings::GetRank(TeamMemberType type) const {
  switch (type) {
    case TeamMemberType::Leader: return LeaderIcon;
    case TeamMemberType::Officer: return OfficerIcon;
    case TeamMemberType::Member: return MemberIcon;
    // None leaves the switch and shares the empty result with any value not listed.
    case TeamMemberType::None: break;
  }
  return "";
}

}  // namespace corvane::social
