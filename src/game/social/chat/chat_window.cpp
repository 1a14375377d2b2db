/*
 * Shows the lines of the chosen chat channel and sends what the player types. Each line passes
 * through the service's formatter into AddRow, which fills a pooled row; history replaces the
 * rows, while a new message adds one. The flag _useTeam decides which service ChatService returns,
 * so subscribing, sending and marking as read follow it. Handlers are attached before history is
 * requested. Opening, closing and changes of focus share one time stamp for the analytics.
 */
#include "game/social/chat/chat_window.h"

#include <fmt/format.h>

#include "core/text.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/text/label.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/i_view_controller.h"
#include "game/social/chat/chat_message.h"
#include "game/social/chat/report_chat_panel.h"

namespace corvane::social {

CORVANE_COMPONENT(ChatWindow);

void ChatWindow::Describe(Fields<ChatWindow>& f) {
  f("rowTemplate", &ChatWindow::_rowTemplate).Required();
  f("list", &ChatWindow::_list).Required();
  f("content", &ChatWindow::_content).Required();
  f("input", &ChatWindow::_input).Required();
  f("lengthLabel", &ChatWindow::_lengthLabel).Required();
  f("reportPanel", &ChatWindow::_reportPanel).Required();
  f.Operation("Send", &ChatWindow::Send);
  f.Operation("OnChanged", &ChatWindow::OnChanged);
}

void ChatWindow::Construct(Ref<Container> container) {
  _instanceChatService = container->Resolve<IChatService>(IChatService::InstanceKey);
  _teamChatService = container->Resolve<IChatService>(IChatService::TeamKey);
}

void ChatWindow::Awake() {
  _input->SetCharacterLimit(ChatMessageLengthCap);
  _input->OnSubmitted += {this, [this](const std::string&) { Send(); }};
  _input->OnEndEdit += {this, [this](const std::string&) {
                          if (_input->WasCanceled()) _analytics->ReportChatEvent("SendMessage", "false");
                        }};
  _input->OnValueChanged += {this, &ChatWindow::OnChanged};
  engine::Engine::Current().FocusChanged += {this, &ChatWindow::OnFocusChanged};
  // Runs the handler once by hand, so that the length label starts hidden.
  OnChanged("");
  _reportPanel->SetChatList(_list);
  // Attaches to the shown channel before either history is asked for; the other channel's answer
  // does not reach this window.
  Subscribe();
  _instanceChatService->GetHistory();
  _teamChatService->GetHistory();
}

void ChatWindow::OnDestroy() {
  Unsubscribe();
}

void ChatWindow::Subscribe() {
  ChatService().OnMessageReceived += {this, &ChatWindow::OnMessageReceived};
  ChatService().OnChatHistoryLoaded += {this, &ChatWindow::OnHistoryLoaded};
}

// Detaches from both channels whatever _useTeam says, so it works on either side of a switch. The
// null checks cover a window whose Construct has not run.
void ChatWindow::Unsubscribe() {
  if (_instanceChatService) {
    _instanceChatService->OnMessageReceived.RemoveAll(*this);
    _instanceChatService->OnChatHistoryLoaded.RemoveAll(*this);
  }
  if (_teamChatService) {
    _teamChatService->OnMessageReceived.RemoveAll(*this);
    _teamChatService->OnChatHistoryLoaded.RemoveAll(*this);
  }
}

// The order matters: the old rows go first, then the flag turns, and Subscribe and GetHistory
// after it reach the new channel. Choosing the channel already shown does nothing.
void ChatWindow::UseTeam(bool useTeam) {
  if (_useTeam == useTeam) return;
  Unsubscribe();
  ReturnRows();
  _useTeam = useTeam;
  Subscribe();
  ChatService().GetHistory();
  MarkRead();
  OnChatStateChanged();
}

void ChatWindow::Send() {
  if (IsBlank(_input->Text())) return;
  // Copied before the input is cleared, as SendAsync may need the text to put it back.
  std::string text = _input->Text();
  _input->SetText("");
  SendAsync(std::move(text)).Forget();
}

// Takes the text by value, so that it outlives Send while the coroutine waits. The service is
// picked before the wait; a switch of channel meanwhile does not redirect the line.
Async<> ChatWindow::SendAsync(std::string text) {
  // A refused line goes back to the input, unless the player has begun another.
  if (!co_await ChatService().SendMessage(text) && _input->Text().empty()) _input->SetText(text);
}

void ChatWindow::OnChanged(const std::string& text) {
  _lengthLabel->Node().SetActive(!text.empty());
  // The minimum keeps the unsigned subtraction from wrapping. 12 UTF-16 units give 300 - 12, shown
  // as 288/300. The literal repeats the cap, so the two must change together.
  const auto remaining = static_cast<int>(ChatMessageLengthCap - std::min<std::size_t>(Utf16Length(text), 300));
  _lengthLabel->SetText(fmt::format("{}/{}", text.empty() ? 0 : remaining, ChatMessageLengthCap));
}

void ChatWindow::OnHistoryLoaded(const IChatService::Messages& messages) {
  // An equal count with equal first and last ids is taken as the history already on show, and the
  // rows stay. The size test comes before front and back, which need a row in _shown.
  if (!messages.empty() && std::ssize(messages) == std::ssize(_shown) && _shown.front()->Id() == messages.front()->Id &&
      _shown.back()->Id() == messages.back()->Id) {
    return;
  }
  ReturnRows();
  for (const Shared<Message>& message : messages) {
    if (message->Type == "admin") {
      if (const auto admin = AdminMessage::Create(*message))
        AddRow(ChatService().FormatMessageForChat(admin, false), admin);
    } else if (!message->Text.empty()) {
      AddRow(ChatService().FormatMessageForChat(message, false), message);
    }
  }
  RebuildSoon();
}

void ChatWindow::OnMessageReceived(const Shared<Message>& message) {
  // MarkAsRead announces itself with a null message. Returning here keeps MarkRead below from
  // answering that with another MarkAsRead.
  if (!message) return;
  AddRow(ChatService().FormatMessageForChat(message, true), message);
  MarkRead();
  RebuildSoon();
}

void ChatWindow::AddRow(MessageData data, const Shared<Message>& message) {
  if (!data.Setting) return;
  // At 50 rows the oldest moves to the spares and is taken straight back below for the new line.
  // Thus no more than 50 rows are ever instantiated.
  if (std::ssize(_shown) >= ChatMessageCap) {
    Ref<ChatMessage> oldest = _shown.front();
    _shown.pop_front();
    oldest->SetActive(false);
    _spare.push_back(oldest);
  }
  Ref<ChatMessage> row;
  if (!_spare.empty()) {
    row = _spare.back();
    _spare.pop_back();
  } else {
    row = engine::Instantiate<ChatMessage>(_rowTemplate, _content);
  }
  data.Message = message;
  row->SetData(data, _useTeam);
  // A reused row may still carry the handler of its former message; without this a click could
  // open the panel twice, or on the player's own line.
  row->OnChatMessageClicked.RemoveAll(*this);
  if (data.IsOther) row->OnChatMessageClicked += {this, &ChatWindow::OnRowClicked};
  _shown.push_back(row);
  row->SetActive(true);
  // A reused row keeps its old place among the siblings, so it has to be moved behind the others.
  row->Node().SetAsLastSibling();
}

void ChatWindow::ReturnRows() {
  for (const Ref<ChatMessage>& row : _shown) {
    row->SetActive(false);
    _spare.push_back(row);
  }
  _shown.clear();
}

// A hidden window skips this, since OnEnable asks for the rebuild again.
void ChatWindow::RebuildSoon() {
  if (!IsActiveAndEnabled()) return;
  StartRoutine(Rebuild());
}

Routine ChatWindow::Rebuild() {
  co_await NextFrame();
  // The layout comes first, so that the scroll position is applied to the content's new size.
  _content->GetComponent<engine::RectTransform>()->RebuildLayout();
  _list->SetVerticalNormalizedPosition(0);
}

void ChatWindow::OnRowClicked(ChatMessage& row) {
  _reportPanel->Show(row.Data().Message);
}

void ChatWindow::MarkRead() {
  // Messages can arrive while another screen is open; those stay unread until the chat is shown.
  if (_screens->CurrentState() == app::States::Chat) ChatService().MarkAsRead();
}

void ChatWindow::OnEnable() {
  ChatService().MarkAsRead();
  _analytics->ReportChatEvent("ChatEnabled", "true");
  _openedAt = Time::UnscaledElapsed();
  RebuildSoon();
}

void ChatWindow::OnDisable() {
  if (!_instanceChatService) return;
  ChatService().MarkAsRead();
  _analytics->ReportChatEvent("ChatEnabled", "false", {}, Time::UnscaledElapsed() - _openedAt);
}

// Opened at 100, focus lost at 130, back at 190 and closed at 200 reports 30 and then 10; the 60
// away are left out.
void ChatWindow::OnFocusChanged(bool focused) {
  // The time spent in the chat is counted afresh from every change of focus.
  const double now = Time::UnscaledElapsed();
  if (!focused && IsActiveAndEnabled()) _analytics->ReportChatEvent("ChatEnabled", "false", {}, now - _openedAt);
  _openedAt = now;
}

}  // namespace corvane::social
