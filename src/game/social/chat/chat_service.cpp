/*
 * Holds the messages of one chat channel and raises events when the list, its newest line or the
 * pinned message changes. The global channel loads its history from the chat module, the team
 * channel from the details that the teams controller hands out; pushes add to and remove from the
 * same list. What the player writes passes a length check and two ban checks before it goes to the
 * module. Rows are drawn from what FormatMessageForChat returns. The list may be absent, as
 * joining or leaving a team drops it, so code must check for it before use.
 */
#include "game/social/chat/chat_service.h"

#include <algorithm>

#include "core/codec.h"
#include "core/date_format.h"
#include "core/log.h"
#include "core/text.h"
#include "core/time.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/model/date_time_helper.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/script_messages.h"
#include "game/social/i_backend_chat_module.h"
#include "game/social/model/chat_rules.h"
#include "game/social/teams/i_teams_controller.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "platform/platform_services.h"

namespace corvane::social {
namespace {

constexpr std::string_view BannedTerm = "Notices/playerBannedChat";

/// A line pushed by the chat, global or of a team.
Shared<Message> FromPush(const platform::BackendMessage& push) {
  // A key that is absent or holds something other than a string reads as empty, so a malformed
  // push still yields a message.
  const auto text = [&](std::string_view key) {
    const auto* value = push.Data.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
  };
  Message message;
  message.Id = text("chatMessageId");
  message.FromId = text("fromId");
  message.Who = text("who");
  message.Text = text("message");
  message.TeamId = text("teamId");
  message.TeamType = text("teamType");
  // The time is this device's clock at arrival, not a value from the push. Pushed lines are
  // appended without a new sort.
  message.When = ToUnixMilliseconds(Time::GetClock().Now());
  // Sender details are optional: if any step of the lookup or the parsing fails, the message keeps
  // none and is later shown without tag or rank.
  if (const auto* script = push.Data.if_contains("scriptData"); script && script->is_object()) {
    if (const auto* sender = script->as_object().if_contains("senderTeamDetails"); sender && sender->is_object()) {
      if (auto details = TryFromJson<SenderTeamDetails>(*sender)) message.TeamDetails = std::move(*details);
    }
  }
  return Share(message);
}

bool IsActive(const std::optional<backend::IAccountManagementController::Ban>& ban) {
  return ban && ban->IsActive;
}

}  // namespace

// An administrator has no rank to show. ChatMessage hides the rank when this is empty.
std::string MessageData::RankTerm() const {
  return IsAdmin ? "" : std::string(TermOf(Rank));
}

// The channel is decided from the member _lastReadKey, not from the parameter, which has been
// moved from by then. This relies on _lastReadKey being declared before _isTeam.
ChatService::ChatService(std::string lastReadKey, IBackendChatModule& module, backend::ICharacterController& character,
                         backend::IAccountManagementController& account, app::IAnalyticsController& analytics,
                         SignalBus& bus, ITeamsController& teams, Shared<platform::PlatformServices> platform)
    : _lastReadKey(std::move(lastReadKey)),
      _isTeam(_lastReadKey == TeamKey),
      _module(module),
      _character(character),
      _account(account),
      _analytics(analytics),
      _bus(bus),
      _teams(teams),
      _platform(std::move(platform)),
      _settings(ChatSettings::Load()),
      _currentPlayerId(_character.Id()) {
  if (_isTeam) {
    _teams.OnTeamDetailsReceived += {this, &ChatService::OnTeamDetails};
    _teams.OnTeamJoined += {this, &ChatService::OnTeamJoined};
    _teams.OnLeftTeam += {this, [this](const auto&) { OnTeamGone(); }};
    _teams.OnTeamDisbanded += {this, [this](const auto&) { OnTeamGone(); }};
    _teams.OnTeamRequestAccepted += {this, &ChatService::OnTeamRequestAccepted};
  }
  backend::TeamChatMessage::Listener() += {this, &ChatService::OnChatMessage};
  backend::ScriptMessage_adminMessage::Listener() += {this, &ChatService::OnAdminMessage};
  backend::ScriptMessage_teamMessageDeleted::Listener() += {this, &ChatService::OnMessageDeleted};
}

ChatService::~ChatService() {
  backend::TeamChatMessage::Listener().RemoveAll(*this);
  backend::ScriptMessage_adminMessage::Listener().RemoveAll(*this);
  backend::ScriptMessage_teamMessageDeleted::Listener().RemoveAll(*this);
}

std::string ChatService::LastReadId() const {
  return _platform->Preferences.GetString(_lastReadKey);
}

void ChatService::SetLastReadId(std::string_view id) {
  _platform->Preferences.SetString(_lastReadKey, id);
}

// Null when there is no list or an empty one, so callers must check. It relies on the newest
// message being at the back.
Shared<Message> ChatService::LastMessage() const {
  return _messages && !_messages->empty() ? _messages->back() : nullptr;
}

int ChatService::UnreadMessages() const {
  // Counted against the character that loaded the list, as the own lines of that character reset the count.
  return _messages ? UnreadCount(*_messages, LastReadId(), _currentPlayerId) : 0;
}

// Answers from memory when this character's history is already loaded; otherwise it starts a
// request and returns at once. Either way the result arrives through OnChatHistoryLoaded. A change
// of character makes the held list stale and forces a new load.
void ChatService::GetHistory() {
  if (_loaded && _messages && _currentPlayerId == _character.Id()) return OnChatHistoryLoaded(*_messages);
  _currentPlayerId = _character.Id();
  if (_isTeam) {
    const auto& team = _character.Team();
    return _teams.GetTeamDetails(team ? team->Id() : "");
  }
  if (!_loading) LoadInstanceHistory().Forget();
}

Async<> ChatService::LoadInstanceHistory() {
  _loading = true;
  const auto answer = co_await _module.GetChatHistory();
  _loading = false;
  // The list is created even when the load failed, because it is dereferenced for the event below.
  // _loaded stays false in that case, so the next GetHistory asks again.
  _messages.emplace();
  _loaded = !answer.Error && answer.Data;
  if (answer.Data) {
    for (const Shared<Message>& message : answer.Data->MessageList) {
      if (message) _messages->push_back(message);
    }
    // Null entries were left out above, since the sort reads each message's time. Being stable, it
    // keeps messages of equal time in the order received: times 5, 7, 5 become the first 5, the
    // second 5, then 7.
    std::ranges::stable_sort(*_messages, {}, [](const auto& m) { return m->When; });
  }
  // Null is raised too, which tells listeners that nothing is pinned.
  OnPinnedMessageReceived(answer.Data ? answer.Data->PinnedMessage : nullptr);
  OnChatHistoryLoaded(*_messages);
}

void ChatService::OnTeamDetails(const Shared<GetTeamDetailsResponse>& answer) {
  const auto& team = _character.Team();
  // Details can arrive for a team other than the player's own; those must not replace this list.
  if (!team || !answer || !answer->TeamDetails || !team->Contains(answer->TeamDetails->TeamID)) return;
  const Shared<TeamDetails>& details = answer->TeamDetails;
  // Names found earlier are kept while the team stays the same, so a sender who has since left it
  // can still be named. Another team starts with an empty map.
  if (!_members || !_teamData || _teamData->TeamID != details->TeamID) _members.emplace();
  _teamData = details;
  _messages = details->ChatHistory;
  std::erase(*_messages, nullptr);
  std::ranges::stable_sort(*_messages, {}, [](const auto& m) { return m->When; });

  const std::string own = _character.Id();
  // Fills in missing sender names and drops messages whose sender can't be named. The loop
  // advances the iterator itself, as a removal already moves it on.
  for (auto it = _messages->rbegin(); it != _messages->rend();) {
    Message& message = **it;
    if (!IsBlank(message.Who)) {
      ++it;
      continue;
    }
    if (message.FromId == own) {
      message.Who = _character.NameWithoutNumber();
      ++it;
      continue;
    }
    // The lookup adds an empty entry for an unknown sender, which is then filled from the member
    // list if the sender is there.
    std::string& cached = (*_members)[message.FromId];
    if (cached.empty()) {
      const auto member = std::ranges::find(details->TeamMembers, message.FromId, &TeamMember::PlayerID);
      if (member != details->TeamMembers.end()) cached = member->Name;
    }
    if (IsBlank(cached)) {
      // No usable name was found, so the entry goes as well, and a later answer can still supply
      // one.
      _members->erase(message.FromId);
      // With A, B, C and the walk at B, next(it).base() points to B itself; erasing it returns C,
      // and a reverse iterator made from C stands at A, the next one to visit.
      it = decltype(it)(_messages->erase(std::next(it).base()));
    } else {
      message.Who = cached;
      ++it;
    }
  }
  _loaded = true;
  OnChatHistoryLoaded(*_messages);
}

// The old team's list goes before the request, so its lines can't be taken for the new team's. The
// answer comes back through OnTeamDetails.
void ChatService::OnTeamJoined(const NewTeamDetails& details) {
  _messages.reset();
  _loaded = false;
  _teams.GetTeamDetails(details.TeamList.empty() ? "" : details.TeamList.front().TeamID);
}

void ChatService::OnTeamRequestAccepted(const TeamRequest& request) {
  _messages.reset();
  _loaded = false;
  SetLastReadId("");
  _teams.GetTeamDetails(request.TeamId);
}

void ChatService::OnTeamGone() {
  _messages.reset();
  _loaded = false;
  // Without held team data, the next details start a new map of names, even for the same team.
  _teamData.Reset();
  SetLastReadId("");
}

void ChatService::OnChatMessage(const platform::BackendMessage& push) {
  Shared<Message> message = FromPush(push);
  // Both services hear each push. One whose type is neither of the two is dropped by both.
  if (message->TeamType != (_isTeam ? Message::StandardTeam : Message::Instance)) return;
  if (!_messages) _messages.emplace();
  // The message is appended before the event, so a listener that calls MarkAsRead finds it as the
  // last one.
  _messages->push_back(message);
  OnMessageReceived(message);
}

void ChatService::OnAdminMessage(const platform::BackendMessage& push) {
  Shared<AdminMessage> admin = AdminMessage::Create(Json(push.Data));
  if (!admin || _character.Id().empty()) return;
  if (!_messages) _messages.emplace();
  // A delete command is not a line to show: it removes its target, and the list is announced again
  // only if something was removed. With Pin set it also clears the pinned message.
  if (admin->Data.Cmd == AdminMessage::Commands::Delete) {
    if (RemoveMessage(admin->Data.MessageID)) OnChatHistoryLoaded(*_messages);
    if (admin->Data.Pin) OnPinnedMessageReceived(nullptr);
    return;
  }
  _messages->push_back(admin);
  // A pinned line is kept in the list like others but announced only as pinned, so the preview
  // strip does not open for it.
  admin->Data.Pin ? OnPinnedMessageReceived(admin) : OnMessageReceived(admin);
}

void ChatService::OnMessageDeleted(const platform::BackendMessage& push) {
  const auto* id = push.Data.if_contains("messageID");
  if (!id || !id->is_string() || IsBlank(id->as_string()) || !_messages || _messages->empty()) return;
  if (RemoveMessage(std::string(id->as_string()))) OnChatHistoryLoaded(*_messages);
}

// The list must exist. Only the first message with this id is removed.
bool ChatService::RemoveMessage(const std::string& id) {
  const auto found = std::ranges::find(*_messages, id, [](const auto& m) { return m->Id; });
  if (found == _messages->end()) return false;
  _messages->erase(found);
  return true;
}

// Shows a line to this player alone; nothing is sent. It gets no id, so MarkAsRead won't store it
// as the last read.
void ChatService::AddLocal(std::string text, std::string who) {
  Message message;
  message.FromId = _character.Id();
  message.Text = std::move(text);
  message.Who = std::move(who);
  message.When = ToUnixMilliseconds(Time::GetClock().Now());
  if (!_messages) _messages.emplace();
  const Shared<Message> shared = Share(message);
  _messages->push_back(shared);
  OnMessageReceived(shared);
}

// True means that the line was dealt with, which includes a banned player's; false means that it
// was not accepted. Without a ban, nothing is added to the list here.
Async<bool> ChatService::SendMessage(std::string text) {
  if (IsBlank(text)) co_return false;
  const std::optional<std::string> prepared = PrepareChatText(text);
  if (!prepared) {
    _bus.Fire(ui::NoticePopupSignal::Failure("Errors/invalid-message-length-long"));
    co_return false;
  }
  text = *prepared;
  if (const auto ban = _account.ChatBan(); IsActive(ban)) {
    const std::string until = FormatDate(app::DateTimeHelper::ToDateTime(ban->ExpDate, false), "r");
    // The date goes in with the term: a parameter left for later would be answered, blank, by the providers.
    AddLocal(engine::Localize(BannedTerm, {{"DATE", until}}), "");
    _analytics.ReportChatEvent("SendMessage", "true", EnumName(BanState::Full));
    co_return true;
  }
  // The player sees the line under their own name as if it had been sent, and the result is the
  // same true.
  if (IsActive(_account.ChatShadowBan())) {
    AddLocal(text, _character.NameWithoutNumber());
    _analytics.ReportChatEvent("SendMessage", "true", EnumName(BanState::Shadow));
    co_return true;
  }

  if (_isTeam) {
    const auto& team = _character.Team();
    // A refused line goes back to the input rather than vanish.
    const auto answer = co_await _module.SendTeamChatMessage(text, team ? team->Id() : "");
    if (answer.Error) {
      Log::Info("{}{} refused: {}", LogPrefix(), "SendTeamChatMessage", answer.Error->Code);
      co_return false;
    }
  } else {
    // Not awaited, unlike the team's: true here says only that the line was handed over.
    _module.SendChatMessage(text, {});
  }
  _analytics.ReportChatEvent("SendMessage", "true", EnumName(BanState::None));
  co_return true;
}

void ChatService::MarkAsRead() {
  if (const Shared<Message> last = LastMessage(); last && !IsBlank(last->Id)) SetLastReadId(last->Id);
  // Listeners must accept null, which stands for a change without a new line. ChatPreview calls
  // this while showing a line, and its null check keeps it from showing again.
  OnMessageReceived(nullptr);
}

// An empty result has no Setting, which the rows take as nothing to show. Otherwise Setting points
// into _settings, so it must not outlive this service.
MessageData ChatService::FormatMessageForChat(const Shared<Message>& message, bool isNew) const {
  if (!message) return {};
  const Shared<AdminMessage> admin = message.As<AdminMessage>();
  if (admin && admin->Data.Cmd == AdminMessage::Commands::Delete) return {};
  if (admin || message->Type == "admin") {
    std::string text = Trim(message->Text);
    // The text may be a localization term; if it has no translation, it is shown as it came.
    if (const auto translated = engine::Localization::Get().Translate(text)) {
      text = engine::Localization::Get().ApplyParameters(*translated);
    }
    text = StyleAdminLinks(text);
    return {.Setting = &_settings.Get("admin"),
            .Name = engine::Verbatim(message->Who),
            .Text = std::move(text),
            .IsOther = true,
            .IsAdmin = true,
            .IsNew = isNew};
  }

  const std::string own = _character.Id();
  const auto& sender = message->TeamDetails;
  // The player's own line wins over rank: a leader's own is "player", while others see it as
  // "leader" in the team chat and "other" in the global one.
  const char* style = message->FromId == own                           ? "player"
                      : _isTeam && sender && sender->MemberTypeID == 0 ? "leader"
                                                                       : "other";
  const TeamMemberType rank = sender ? sender->TeamMemberType() : TeamMemberType::None;
  // Name, text and tag come from players, so they are made verbatim and any markup in them shows
  // as plain characters.
  return {.Setting = &_settings.Get(style),
          .Name = engine::Verbatim(message->Who),
          .Text = engine::Verbatim(Trim(message->Text)),
          .IsOther = message->FromId != own,
          .IsNew = isNew,
          .TeamTag = sender ? engine::Verbatim(sender->TeamTag) : "",
          .Rank = rank,
          .RankIcon = _settings.GetRank(rank)};
}

}  // namespace corvane::social
