#pragma once

#include <map>

#include "core/object.h"
#include "core/signal_bus.h"
#include "game/app/app_fwd.h"
#include "game/backend/backend_fwd.h"
#include "game/social/chat/chat_settings.h"
#include "game/social/chat/i_chat_service.h"
#include "game/social/model/team_details.h"
#include "game/social/model/team_responses.h"
#include "platform/platform_fwd.h"

namespace corvane::social {

class IBackendChatModule;
class ITeamsController;

/// One chat channel. The key it is made with decides which: "lastReadChatMessage" is the instance's global chat,
/// "lastReadTeamMessage" the chat of the player's team; the key also stores the last message read. Pushed messages
/// reach both, and each keeps those of its channel. Lives as long as the container; main thread.
class ChatService final : public Object, public IChatService {
 public:
  ChatService(std::string lastReadKey, IBackendChatModule& module, backend::ICharacterController& character,
              backend::IAccountManagementController& account, app::IAnalyticsController& analytics, SignalBus& bus,
              ITeamsController& teams, Shared<platform::PlatformServices> platform);
  ~ChatService() override;

  bool IsTeam() const override { return _isTeam; }
  Shared<Message> LastMessage() const override;
  int UnreadMessages() const override;
  bool PreviewDisabled() const override { return _previewDisabled; }
  void SetPreviewDisabled(bool disabled) override { _previewDisabled = disabled; }
  Async<bool> SendMessage(std::string message) override;
  void GetHistory() override;
  void MarkAsRead() override;
  MessageData FormatMessageForChat(const Shared<Message>& message, bool isNew) const override;

  std::string LastReadId() const;

 private:
  void SetLastReadId(std::string_view id);
  Async<> LoadInstanceHistory();
  void OnTeamDetails(const Shared<GetTeamDetailsResponse>& answer);
  void OnTeamJoined(const NewTeamDetails& details);
  void OnTeamRequestAccepted(const TeamRequest& request);
  void OnTeamGone();
  void OnChatMessage(const platform::BackendMessage& push);
  void OnAdminMessage(const platform::BackendMessage& push);
  void OnMessageDeleted(const platform::BackendMessage& push);
  /// True when a message was removed.
  bool RemoveMessage(const std::string& id);
  void AddLocal(std::string text, std::string who);
  const char* LogPrefix() const { return _isTeam ? "TEAM_CHAT: " : "CHAT: "; }

  std::string _lastReadKey;
  bool _isTeam;
  IBackendChatModule& _module;
  backend::ICharacterController& _character;
  backend::IAccountManagementController& _account;
  app::IAnalyticsController& _analytics;
  SignalBus& _bus;
  ITeamsController& _teams;
  Shared<platform::PlatformServices> _platform;
  ChatSettings _settings;

  /// Oldest first; none before the first successful load or push.
  std::optional<Messages> _messages;
  std::string _currentPlayerId;
  Shared<TeamDetails> _teamData;
  /// Member names of the held team, by sender id.
  std::optional<std::map<std::string, std::string>> _members;
  /// Only a load that succeeded counts: a failed one, or pushes before any, leave the history to be asked for.
  bool _loaded = false;
  /// The global history has been asked for and not answered yet.
  bool _loading = false;
  bool _previewDisabled = false;
};

}  // namespace corvane::social
