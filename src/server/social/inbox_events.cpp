// The player's inbox: messages that the backend leaves, some of them with rewards that are claimed once.
#include <algorithm>

#include "core/fields.h"
#include "game/social/model/inbox_entry.h"
#include "game/social/model/inbox_responses.h"
#include "server/frame/content.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

using social::GetInboxMessagesResponse;
using social::InboxEntry;
using RewardData = InboxEntry::Message::RewardData;

// These texts go over the wire. ClaimReward and Dismiss are compared with actionCode and
// MessagePush labels the push, so a changed text no longer matches what clients send or expect.
constexpr std::string_view ClaimReward = "claimReward";
constexpr std::string_view Dismiss = "dismiss";
constexpr std::string_view MessagePush = "inboxMessage";

struct Inbox {
  static constexpr std::string_view Kind = "Inbox";
  static void Describe(Fields<Inbox>& f) { f("messages", &Inbox::Messages); }

  // Entries are only appended here. Claiming and dismissing set flags and leave the entry in the
  // list.
  std::vector<InboxEntry> Messages;
};

/// A message of the content that every new character finds in its inbox.
struct InboxGift {
  static void Describe(Fields<InboxGift>& f) {
    f("giftId", &InboxGift::GiftId).Required();
    f("title", &InboxGift::Title).Required();
    f("message", &InboxGift::Message);
    f("rewards", &InboxGift::Rewards);
  }

  std::string GiftId;
  std::string Title;
  std::string Message;
  std::vector<Shared<items::Reward>> Rewards;
};

// Neither field is marked Required. With all in both, Matches lets through everything except
// dismissed messages.
struct Filter {
  static void Describe(Fields<Filter>& f) {
    f("messageType", &Filter::MessageType);
    f("viewType", &Filter::ViewType);
  }

  GetInboxMessagesResponse::EMessageFilter MessageType = GetInboxMessagesResponse::EMessageFilter::all;
  GetInboxMessagesResponse::EViewFilter ViewType = GetInboxMessagesResponse::EViewFilter::all;
};

// Gives null for an entry without a message and for one whose data is no reward, so callers tell
// the two kinds apart by testing the pointer. It points at the entry's own data, which is how
// UpdateMessage marks a reward as claimed.
Shared<RewardData> RewardOf(const InboxEntry& entry) {
  return entry.message ? entry.message->data.As<RewardData>() : nullptr;
}

/// Leaves a message, with rewards if there are any, and tells the player if connected.
InboxEntry& Deliver(Request& request, Player& player, const std::string& title, const std::string& text,
                    const std::vector<Shared<items::Reward>>& rewards) {
  Shared<InboxEntry::Message::Data> data;
  if (rewards.empty()) {
    data = MakeShared<InboxEntry::Message::Data>();
    data->Type = "info";
  } else {
    auto reward = MakeShared<RewardData>();
    reward->Type = "reward";
    // The reward's id differs from the message's, and a claim must name both.
    reward->RewardID = request.NewId();
    reward->RewardList = rewards;
    data = reward;
  }
  data->Title = title;
  data->message = text;
  data->InstanceID = player.InstanceId();

  InboxEntry entry{.When = request.Now(), .ExpiresAt = -1, .MessageID = request.NewId()};
  // Entry, inner message and push carry the same message id. UpdateMessage searches by the one on
  // the entry.
  entry.message = InboxEntry::Message{.data = data, .MessageID = entry.MessageID, .PlayerId = player.Id()};
  request.Push(player.Id(), platform::BackendMessage{.ExtCode = std::string(MessagePush),
                                                     .Data = ToJson(data, WholeRecords).as_object(),
                                                     .MessageId = entry.MessageID,
                                                     .Title = title});
  // The entry is moved last, after the push has read its id. The returned reference points into
  // the vector, so it holds only until the next delivery to this player.
  return player.State<Inbox>().Messages.emplace_back(std::move(entry));
}

// The player comes from the happening, not from the request. A gift without rewards turns into an
// info message in Deliver.
void WelcomeNewCharacter(Request& request, const CharacterCreated& created) {
  for (const InboxGift& gift : request.GetContent().All<InboxGift>("InboxGifts"))
    Deliver(request, created.Who, gift.Title, gift.Message, gift.Rewards);
}

// Both filters must pass. A claimed reward shows under all, but under neither rewards nor info,
// and a dismissed message shows only in the dismissed view.
bool Matches(const InboxEntry& entry, const Filter& filter) {
  using enum GetInboxMessagesResponse::EMessageFilter;
  using View = GetInboxMessagesResponse::EViewFilter;
  const auto reward = RewardOf(entry);
  // A claimed reward is history, and no longer offered.
  if (filter.MessageType == rewards && (!reward || reward->Claimed)) return false;
  if (filter.MessageType == info && reward) return false;
  switch (filter.ViewType) {
    case View::unseen: return !entry.Seen && !entry.Dismissed;
    case View::dismissed: return entry.Dismissed;
    default: return !entry.Dismissed;
  }
}

void GetMessages(Request& request) {
  const Filter filter = request.Read<Filter>("filterType");
  GetInboxMessagesResponse response;
  for (InboxEntry& entry : request.GetPlayer().State<Inbox>().Messages) {
    if (!Matches(entry, filter)) continue;
    response.PlayerInboxList.push_back(entry);
    // Set after the copy into the response, so the reply still carries the flag as it was before
    // this request. Messages that the filter skips stay unseen.
    entry.Seen = true;
  }
  request.Reply("playerInboxList", response.PlayerInboxList);
}

void UpdateMessage(Request& request) {
  Player& player = request.GetPlayer();
  const std::string action = request.Text("actionCode");
  const std::string id = request.Text("messageID");
  auto& messages = player.State<Inbox>().Messages;
  const auto entry = std::ranges::find(messages, id, &InboxEntry::MessageID);
  Require(entry != messages.end(), "inbox-message-not-found");

  if (action == ClaimReward) {
    const auto reward = RewardOf(*entry);
    // An info message is refused here before rewardID is even read.
    Require(reward && reward->RewardID == request.Text("rewardID"), "inbox-reward-not-found");
    // Dismissing a message gives up its unclaimed reward: a later claim gets the same refusal as a
    // second claim.
    Require(!reward->Claimed && !entry->Dismissed, "inbox-reward-claimed");
    // Marked after both checks, so that a repeated claim stops above and never reaches the grant.
    reward->Claimed = true;
    entry->Read = true;
    player.Grant(reward->RewardList, "inbox");
    request.Reply("inboxRewardCollected", true);
  } else if (action == Dismiss) {
    entry->Dismissed = true;
    request.Reply("messageDismissed", true);
  } else {
    Refuse(Errors::InvalidAction);
  }
}

/// Leaves a message for the sender: `title`, `message` and optional `rewards`.
void SendMessage(Request& request) {
  Player& player = request.GetPlayer();
  // Missing rewards become an empty list, which makes Deliver leave an info message.
  const auto rewards =
      request.Optional<std::vector<Shared<items::Reward>>>("rewards").value_or(std::vector<Shared<items::Reward>>{});
  const InboxEntry& entry =
      Deliver(request, player, request.Text("title"), request.Optional<std::string>("message").value_or(""), rewards);
  request.Reply("messageID", entry.MessageID);
}

}  // namespace

CORVANE_SERVER_AREA("inbox", area) {
  area.Event("GET_INBOX_MESSAGES", &GetMessages);
  area.Event("UPDATE_INBOX_MESSAGE", &UpdateMessage);
  area.Operation("inbox-message", &SendMessage);
  area.On(&WelcomeNewCharacter);
}

}  // namespace corvane::server
