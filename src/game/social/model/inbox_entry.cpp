/*
 * Binds an inbox entry and its nested message to their field names. The entry carries its own
 * state, such as seen and read, and holds the message, whose data takes one of several shapes
 * according to its type.
 */
#include "game/social/model/inbox_entry.h"

#include "core/fields.h"

namespace corvane::social {

void InboxEntry::Message::Data::Describe(Fields<Data>& f) {
  f("message", &Data::message);
  f("title", &Data::Title);
  f("instanceID", &Data::InstanceID);
  f("type", &Data::Type);
  // The type field is read as a value and also picks the shape: reward gives RewardData, news
  // gives NewsData. A new kind needs its own line here.
  f.SubtypeTag("type");
  f.Subtype<RewardData>("reward");
  f.Subtype<NewsData>("news");
}

void InboxEntry::Message::RewardData::Describe(Fields<RewardData>& f) {
  // Takes in the shared fields, such as title and type, ahead of the reward's own.
  f.Base<Data>();
  f("rewardID", &RewardData::RewardID);
  f("rewardList", &RewardData::RewardList);
  f("claimed", &RewardData::Claimed);
}

void InboxEntry::Message::NewsData::Describe(Fields<NewsData>& f) {
  f.Base<Data>();
  f("link", &NewsData::Link);
  f("image", &NewsData::Image);
  f("inAppLink", &NewsData::InAppLink);
}

void InboxEntry::Message::Describe(Fields<Message>& f) {
  f("data", &Message::data);
  f("extCode", &Message::ExtCode);
  f("messageID", &Message::MessageID);
  f("notification", &Message::Notification);
  f("playerId", &Message::PlayerId);
  f("subTitle", &Message::SubTitle_gs);
  f("summary", &Message::Summary_gs);
  f("title", &Message::Title_gs);
}

void InboxEntry::Describe(Fields<InboxEntry>& f) {
  f("when", &InboxEntry::When);
  f("seen", &InboxEntry::Seen);
  f("read", &InboxEntry::Read);
  f("dismissed", &InboxEntry::Dismissed);
  f("expiresAt", &InboxEntry::ExpiresAt);
  f("messageJSON", &InboxEntry::message);
  // Separate from the id of the same name inside the nested message; setting one does not change
  // the other.
  f("messageID", &InboxEntry::MessageID);
}

}  // namespace corvane::social
