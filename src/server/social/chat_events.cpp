/*
 * Handles chat on an instance and within a team: sending, reading the instance's history and
 * reporting messages. Both ways of sending first choose their listeners, then let Compose check
 * and build the message, and hand it to Post, which stores it and pushes it out. Each chat keeps a
 * short history, which is also what a report is checked against. Pace is counted per player over
 * all chats, and a refused message leaves no trace in it.
 */
#include <algorithm>

#include "core/fields.h"
#include "core/text.h"
#include "game/data/model/emoji_like.h"
#include "server/frame/account.h"
#include "server/frame/content.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"
#include "server/social/teams.h"

namespace corvane::server {
namespace {

using social::Message;

constexpr std::size_t MaxMessageLength = 300;
// Also limits what can be reported, since Report looks messages up in the histories.
constexpr std::size_t HistoryLength = 50;
/// What one player may send in a minute, to all their chats together, so that nobody can drown a chat or push
/// everyone else out of its history.
constexpr std::size_t MessagesPerMinute = 10;
constexpr int64_t MinuteMilliseconds = 60'000;

/// When the character's latest messages were sent.
struct ChatPace {
  static constexpr std::string_view Kind = "ChatPace";
  static void Describe(Fields<ChatPace>& f) { f("sent", &ChatPace::Sent); }

  // Times in milliseconds. Compose removes old ones before adding, so there are at most 10.
  std::vector<int64_t> Sent;
};

struct InstanceChat {
  static constexpr std::string_view Kind = "InstanceChat";
  static void Describe(Fields<InstanceChat>& f) { f("messages", &InstanceChat::Messages); }

  // Oldest first, as Post adds at the end and removes from the front.
  std::vector<Message> Messages;
};

/// A reported message, kept under its id for whoever runs the server.
struct ChatReport {
  static constexpr std::string_view Kind = "ChatReport";
  static void Describe(Fields<ChatReport>& f) {
    f("message", &ChatReport::Reported);
    f("reporters", &ChatReport::TypeByReporter);
  }

  // A full copy, so the report survives when the message drops out of the history.
  Message Reported;
  // One entry for each reporter: reporting the same message again replaces the type.
  std::map<std::string, std::string> TypeByReporter;
};

Message Compose(Request& request, const char* teamType, const std::string& teamId) {
  const Player& sender = request.GetPlayer();
  Require(!sender.GetAccount().IsBanned(BanType::Chat, request.Now()), "chat-banned");
  Message message;
  // The widest limit is passed because length is judged below, after trimming and with an error of
  // its own.
  message.Text = Trim(request.Text("message", std::numeric_limits<std::size_t>::max()));
  Require(!message.Text.empty(), Errors::InvalidData);
  // Counted in UTF-16 units, so a character outside the basic plane takes two of the 300.
  Require(Utf16Length(message.Text) <= MaxMessageLength, "invalid-message-length-long");
  Require(!data::HoldsEmojiLike(message.Text), Errors::InvalidData);
  auto& pace = sender.State<ChatPace>();
  // A sliding window rather than a fixed minute. At 100000, messages sent at 40000 or earlier no
  // longer count.
  std::erase_if(pace.Sent, [&](int64_t sent) { return sent <= request.NowMilliseconds() - MinuteMilliseconds; });
  Require(pace.Sent.size() < MessagesPerMinute, "chat-too-fast");
  // Noted only after every check has passed, so a refused message does not use up the pace.
  pace.Sent.push_back(request.NowMilliseconds());

  message.Id = request.NewId();
  message.FromId = sender.Id();
  message.Who = sender.Record().Name;
  message.When = request.NowMilliseconds();
  message.TeamType = teamType;
  message.TeamId = teamId;
  // A sender without a team leaves the details unset; otherwise the first team in the list is
  // shown.
  if (const auto membership = MembershipOf(request, sender.Instance(), sender.Id()); membership.HasTeam()) {
    message.TeamDetails = social::SenderTeamDetails{membership.TeamList.front()};
  }
  return message;
}

/// The sender hears the message too. One who is shadow-banned is the only one to.
void Post(Request& request, const Message& message, std::vector<Message>& history, std::vector<std::string> listeners) {
  if (request.GetAccount().IsBanned(BanType::ChatShadow, request.Now())) {
    // The message stays out of the history too, or others would find it there later.
    listeners = {message.FromId};
  } else {
    history.push_back(message);
    // One message is added at a time, so removing one is enough to stay at 50.
    if (history.size() > HistoryLength) history.erase(history.begin());
  }

  const platform::BackendMessage push{
      .Class = std::string(platform::MessageClass::TeamChat),
      .Data = {{"chatMessageId", message.Id},
               {"fromId", message.FromId},
               {"who", message.Who},
               {"message", message.Text},
               {"teamId", message.TeamId},
               {"teamType", message.TeamType},
               {"scriptData", JsonObject{{"senderTeamDetails", ToJson(message.TeamDetails, WholeRecords)}}}}};
  // The list is the function's own copy, so its ids can be moved out.
  for (std::string& listener : listeners) request.Push(std::move(listener), push);
}

void GetHistory(Request& request) {
  const auto& pinned = request.GetContent().All<Message>("PinnedMessages");
  // Only the last pinned message is sent, and the field is left out when there is none.
  if (!pinned.empty()) request.Reply("pinnedMessage", pinned.back());
  request.Reply("messageList", request.GetPlayer().Instance().Get<InstanceChat>().Messages);
}

void SendToInstance(Request& request) {
  const Player& sender = request.GetPlayer();
  // Only those signed in hear a push, so the cost follows who is online, not how many play on the instance.
  std::vector<std::string> listeners = request.OnlinePlayers();
  std::erase_if(listeners, [&](const std::string& playerId) {
    const Account* account = request.Global().Find<Account>(playerId);
    // Drops players whose account is missing or who are active on another instance.
    return account == nullptr || account->ActiveInstance != sender.InstanceId();
  });
  // The history is passed by reference, so Post writes to the instance's stored chat. If Compose
  // refuses, nothing is stored or sent.
  Post(request, Compose(request, Message::Instance, sender.InstanceId()),
       sender.Instance().Get<InstanceChat>().Messages, std::move(listeners));
}

// Null for a player without a team; both callers test for it.
StoredTeam* OwnTeam(Request& request) {
  return TeamDirectory(request, request.GetPlayer().Instance()).TeamOf(request.GetPlayer().Id());
}

void SendToTeam(Request& request) {
  StoredTeam* team = OwnTeam(request);
  // The client must name the team it is in, so a message meant for a team the player has since
  // left is refused.
  Require(team && team->Id == request.Text("teamID"), "team-not-allowed");
  std::vector<std::string> members;
  members.reserve(team->Members.size());
  // Members are listed whether online or not; pushes to those without a connection are simply not
  // delivered.
  for (const StoredTeam::Member& member : team->Members) members.push_back(member.PlayerId);

  const Message message = Compose(request, Message::StandardTeam, team->Id);
  Post(request, message, team->Chat, std::move(members));
  // Returns the trimmed text, which may differ from what the client sent.
  request.Reply("message", message.Text);
}

void Report(Request& request) {
  const Player& reporter = request.GetPlayer();
  const std::string type = request.Text("type");
  Require(type == "report_message" || type == "report_playername", Errors::InvalidData);

  // Copied so that both chats can be searched as one list. It holds only what the reporter can
  // read, so an id from another team or instance is not found.
  std::vector<Message> readable = reporter.Instance().Get<InstanceChat>().Messages;
  if (const StoredTeam* team = OwnTeam(request)) readable.insert(readable.end(), team->Chat.begin(), team->Chat.end());
  const auto message = std::ranges::find(readable, request.Text("messageID"), &Message::Id);
  Require(message != readable.end(), "chat-message-not-found");

  // Stored under the message's id, so several reporters of one message share a record.
  auto& report = reporter.Instance().Get<ChatReport>(message->Id);
  report.Reported = *message;
  report.TypeByReporter[reporter.Id()] = type;
  request.Reply("reportSubmitted", true);
}

}  // namespace

CORVANE_SERVER_AREA("chat", area) {
  area.Event("GET_INSTANCE_CHAT_HISTORY", &GetHistory);
  // The feature option covers sending to the instance; the other three events are registered
  // without it.
  area.Event("SEND_INSTANCE_CHAT_MESSAGE", &SendToInstance, {.Feature = "chat"});
  area.Event("SEND_TEAM_CHAT_MESSAGE", &SendToTeam);
  area.Event("REPORT_CHAT", &Report);
}

}  // namespace corvane::server
