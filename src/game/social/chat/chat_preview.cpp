// The lounge's chat strip, which shows each new line of the global chat for a few seconds.
#include <array>

#include "core/container.h"
#include "core/waits.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/i_view_controller.h"
#include "game/social/chat/chat_message.h"
#include "game/social/chat/i_chat_service.h"

namespace corvane::social {
namespace {

class ChatPreview final : public engine::Component {
 public:
  static void Describe(Fields<ChatPreview>& f) {
    f("transitionTime", &ChatPreview::_transitionTime);
    f("closeAfterSeconds", &ChatPreview::_closeAfterSeconds);
    f("expandedWidth", &ChatPreview::_expandedWidth).Required();
    f("idle", &ChatPreview::_idle).Required();
    f("ownRow", &ChatPreview::_ownRow).Required();
    f("otherRow", &ChatPreview::_otherRow).Required();
    f("adminRow", &ChatPreview::_adminRow).Required();
    f.Operation("SwipeExpand", &ChatPreview::SwipeExpand);
    f.Operation("SwipeContract", &ChatPreview::SwipeContract);
  }
  void Construct(Ref<Container> container, Ref<app::IAnalyticsController> analytics,
                 Ref<app::IStateMachineController> screens) {
    _chat = container->Resolve<IChatService>(IChatService::InstanceKey);
    _analytics = std::move(analytics);
    _screens = std::move(screens);
  }

 private:
  void Awake() override {
    _smallSize = Rect().SizeDelta();
    _chat->SetPreviewDisabled(false);
    _chat->OnMessageReceived += {this, &ChatPreview::OnMessage};
    Default();
  }
  void OnDestroy() override { _chat->OnMessageReceived.RemoveAll(*this); }
  void OnDisable() override { Default(); }

  engine::RectTransform& Rect() const { return *engine::RectTransform::Of(&Node()); }
  /// The whole chat is open, over the lounge, and shows the line itself.
  bool ChatPanelActive() const { return _screens->CurrentState() == app::States::Chat; }

  void OnMessage(const Shared<Message>& message) {
    if (!_chat->PreviewDisabled()) Expand(message);
  }
  void SwipeExpand() {
    _chat->SetPreviewDisabled(false);
    _analytics->ReportChatEvent("ChatPreviewDisabled", "False");
    Expand(_chat->LastMessage());
  }
  void SwipeContract() {
    _chat->SetPreviewDisabled(true);
    _analytics->ReportChatEvent("ChatPreviewDisabled", "True");
    Contract();
  }

  // A line without text would leave the strip open with nothing to close it, so it does not open it.
  void Expand(const Shared<Message>& message) {
    if (!message || message->Text.empty() || !IsActiveAndEnabled() || ChatPanelActive()) return;
    if (_isExpanded) return Show(message);
    _isExpanded = true;
    _idle->SetActive(false);
    engine::Tween::Size(this, {_expandedWidth, _smallSize.y}, _transitionTime).OnComplete({this, [this, message] {
                                                                                             Show(message);
                                                                                           }});
  }

  void Show(const Shared<Message>& message) {
    const MessageData data = _chat->FormatMessageForChat(message, false);
    if (!data.Setting) return;
    // One row for each kind of sender: an administrator's, another player's, the player's own.
    const Ref<ChatMessage>& row = data.IsAdmin ? _adminRow : data.IsOther ? _otherRow : _ownRow;
    for (const Ref<ChatMessage>& each : Rows()) each->SetActive(each == row);
    row->SetData(data, false);
    _chat->MarkAsRead();
    // Each line starts its own timer: the strip closes that long after the first line shown while it is open.
    StartRoutine(CloseLater());
  }

  Routine CloseLater() {
    co_await Delay(_closeAfterSeconds);
    Contract();
  }

  void Contract() {
    if (!_isExpanded) return;
    engine::Tween::Size(this, _smallSize, _transitionTime).OnComplete({this, &ChatPreview::Default});
  }

  void Default() {
    engine::Tween::Cancel(this);
    Rect().SetSizeDelta(_smallSize);
    for (const Ref<ChatMessage>& row : Rows()) {
      row->SetData({}, false);
      row->SetActive(false);
    }
    _isExpanded = false;
    _idle->SetActive(true);
  }

  Ref<IChatService> _chat;
  Ref<app::IAnalyticsController> _analytics;
  Ref<app::IStateMachineController> _screens;
  Ref<engine::SceneObject> _idle;
  std::array<Ref<ChatMessage>, 3> Rows() const { return {_ownRow, _otherRow, _adminRow}; }

  Ref<ChatMessage> _ownRow;
  Ref<ChatMessage> _otherRow;
  Ref<ChatMessage> _adminRow;
  float _transitionTime = 0.25f;
  float _closeAfterSeconds = 5;
  float _expandedWidth = 0;
  glm::vec2 _smallSize{};
  bool _isExpanded = false;
};

}  // namespace

CORVANE_COMPONENT(ChatPreview);

}  // namespace corvane::social
