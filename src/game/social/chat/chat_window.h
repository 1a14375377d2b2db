/*
 * Declares the chat window, which keeps two channel services and shows one of them at a time.
 * Construct supplies the services before Awake uses them, and UseTeam later switches between them.
 * Rows move between a list of shown ones and a list of spares instead of being destroyed.
 */
#pragma once

#include <deque>
#include <vector>

#include "core/container.h"
#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/social/chat/i_chat_service.h"

namespace corvane::social {

class ChatMessage;
class ReportChatPanel;

/// The rows of one chat channel and the input to write in it. Both channels load when it is built; it shows one.
class ChatWindow final : public engine::Component {
 public:
  // AddRow holds _shown to this many rows by recycling the oldest.
  static constexpr int ChatMessageCap = 50;
  static constexpr int ChatMessageLengthCap = 300;

  static void Describe(Fields<ChatWindow>& f);
  void Construct(Ref<Container> container);

  void UseTeam(bool useTeam);
  void MarkRead();
  // Dereferences without a check, so Construct must have run. The result changes with UseTeam;
  // fetch it anew instead of keeping the reference.
  IChatService& ChatService() const { return _useTeam ? *_teamChatService : *_instanceChatService; }
  IChatService& InstanceChat() const { return *_instanceChatService; }
  bool ViewingTeamChat() const { return _useTeam; }
  /// Rows shown now, oldest first.
  int RowCount() const { return static_cast<int>(_shown.size()); }

  // Fires at the end of UseTeam, when the new channel is already in place, and not when the
  // channel stays the same.
  Event<> OnChatStateChanged;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnFocusChanged(bool focused);
  void Subscribe();
  void Unsubscribe();
  void Send();
  Async<> SendAsync(std::string text);
  void OnChanged(const std::string& text);
  void OnHistoryLoaded(const IChatService::Messages& messages);
  void OnMessageReceived(const Shared<Message>& message);
  void AddRow(MessageData data, const Shared<Message>& message);
  void ReturnRows();
  void RebuildSoon();
  Routine Rebuild();
  void OnRowClicked(ChatMessage& row);

  Ref<IChatService> _instanceChatService;
  Ref<IChatService> _teamChatService;
  Ref<app::IAnalyticsController> _analytics;
  Ref<app::IStateMachineController> _screens;
  bool _useTeam = false;
  // A deque, because rows leave at the front and join at the back.
  std::deque<Ref<ChatMessage>> _shown;
  // Inactive rows awaiting reuse, taken from the back. A row is in this list or in _shown, not in
  // both.
  std::vector<Ref<ChatMessage>> _spare;
  // Start of the stretch of time to report next; set on enabling and on each change of focus.
  double _openedAt = 0;

  engine::Template _rowTemplate;
  Ref<engine::ScrollView> _list;
  Ref<engine::SceneObject> _content;
  Ref<engine::InputField> _input;
  Ref<engine::Label> _lengthLabel;
  Ref<ReportChatPanel> _reportPanel;

 public:
  using Services = engine::Injected<&ChatWindow::_analytics, &ChatWindow::_screens>;
};

}  // namespace corvane::social
