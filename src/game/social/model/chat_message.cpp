/*
 * Binds chat messages to their field names and builds administrator messages from two sources: a
 * pushed payload or a history entry. Both ways end in an AdminMessage whose Message part is
 * filled, so it can be handled like a player's line.
 */
#include "game/social/model/chat_message.h"

#include "core/date_format.h"
#include "core/fields.h"

namespace corvane::social {

Shared<AdminMessage> AdminMessage::Create(const Json& payload) {
  if (!payload.is_object()) return nullptr;
  AdminMessage admin;
  try {
    admin.Data = FromJson<DataPayload>(payload);
  } catch (const JsonError&) {
    return nullptr;
  }
  admin.Text = admin.Data.Message;
  admin.Id = admin.Data.Id.Oid;
  // The payload has no player id, so the user name serves as both sender id and name.
  admin.FromId = admin.Who = admin.Data.UserName;
  admin.When = admin.Data.Date;
  admin.TeamType = Instance;
  return Share(std::move(admin));
}

Shared<AdminMessage> AdminMessage::Create(const Message& entry) {
  if (entry.Type != "admin") return nullptr;
  AdminMessage admin;
  // Copies the Message part. In Data only the font colour is set, so Cmd stays empty and Pin false
  // for history entries.
  static_cast<Message&>(admin) = entry;
  admin.Data.FontColor = entry.FontColor;
  return Share(std::move(admin));
}

void SenderTeamDetails::Describe(Fields<SenderTeamDetails>& f) {
  f.Base<TeamList>();
  f("dateAdded", &SenderTeamDetails::DateAdded);
}

void Message::Describe(Fields<Message>& f) {
  f("type", &Message::Type);
  f("fontColor", &Message::FontColor);
  f("fromId", &Message::FromId);
  f("id", &Message::Id);
  f("message", &Message::Text);
  f("when", &Message::When);
  f("who", &Message::Who);
  f("teamType", &Message::TeamType);
  f("teamId", &Message::TeamId);
  f("senderTeamDetails", &Message::TeamDetails);
  // This and the next line are second names for Id and FromId, bound for reading.
  f("messageID", &Message::Id).ReadOnly();
  f("playerID", &Message::FromId).ReadOnly();
  f.Setter("date", [](Message& entry, std::string date) {
    // Text that cannot be parsed leaves When as it was; 1970-01-01T00:00:01Z gives 1000.
    if (const auto time = ParseIsoDate(date)) entry.When = ToUnixMilliseconds(*time);
  });
}

void AdminMessage::DataPayload::Describe(Fields<DataPayload>& f) {
  f("type", &DataPayload::Type);
  f("message", &DataPayload::Message);
  f("messageID", &DataPayload::MessageID);
  f("date", &DataPayload::Date);
  f("userName", &DataPayload::UserName);
  f("fontColor", &DataPayload::FontColor);
  f("pin", &DataPayload::Pin);
  f("cmd", &DataPayload::Cmd);
  f("_id", &DataPayload::Id);
}

}  // namespace corvane::social
