// The bar above the global chat that holds its pinned message.
#include "core/container.h"
#include "engine/scene/component_type.h"
#include "game/social/chat/chat_message.h"
#include "game/social/chat/i_chat_service.h"

namespace corvane::social {
namespace {

// Listens to the instance channel from Construct until OnDestroy, and shows the bar while there is
// a pin that can be displayed.
class PinnedMessageComponent final : public engine::Component {
 public:
  static void Describe(Fields<PinnedMessageComponent>& f) {
    f("bar", &PinnedMessageComponent::_bar).Required();
    f("row", &PinnedMessageComponent::_row).Required();
  }
  void Construct(Ref<Container> container) {
    _chat = container->Resolve<IChatService>(IChatService::InstanceKey);
    _chat->OnPinnedMessageReceived += {this, &PinnedMessageComponent::OnPinned};
  }

 private:
  void Awake() override {
    // A pin may arrive between Construct and Awake; hiding the bar regardless would lose it.
    if (!_shown) _bar->SetActive(false);
  }
  void OnDestroy() override { _chat->OnPinnedMessageReceived.RemoveAll(*this); }

  void OnPinned(const Shared<Message>& message) {
    _shown = false;
    // Hidden first, so that each early return below leaves no old pin on show.
    _bar->SetActive(false);
    if (!message) return;
    const MessageData data = _chat->FormatMessageForChat(message, true);
    const auto admin = message.As<AdminMessage>();
    // A message without a look, or an administrator's delete command, leaves the bar hidden. The
    // command's id is not compared with the pin's.
    if (!data.Setting || (admin && admin->Data.Cmd == AdminMessage::Commands::Delete)) return;
    _row->SetData(data, false);
    _shown = true;
    _bar->SetActive(true);
  }

  Ref<IChatService> _chat;
  Ref<engine::SceneObject> _bar;
  Ref<ChatMessage> _row;
  bool _shown = false;
};

}  // namespace

CORVANE_COMPONENT(PinnedMessageComponent);

}  // namespace corvane::social
