// The chat development scene: the chat service of the running game, with its events answered by the testing twin.
#include <stdexcept>

#include <fmt/format.h>

#include "core/container.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/label.h"
#include "game/backend/account/i_character_controller.h"
#include "game/devtools/chat_test_twins.h"
#include "game/social/chat/chat_service.h"

namespace corvane::devtools {
namespace {

/// Runs over the game: the chat service of the global chat, over the twin of its request module. What else the service
/// needs, the account, the character, the teams and the analytics, it takes from the game's container.
class BackendInstaller_TEST final : public engine::Installer {
 public:
  static void Describe(Fields<BackendInstaller_TEST>&) {}
  void InstallBindings(Container& container) override {
    if (!container.TryResolve<backend::ICharacterController>())
      throw std::runtime_error("The chat scene runs over the game: open it from the debug panel's screens");
    container.Bind<BackendChatTestingModule>().As<social::IBackendChatModule>();
    container.Bind<social::ChatService>(std::string(social::IChatService::InstanceKey)).As<social::IChatService>();
  }
};

/// Shows what the chat service loads and receives, and sends a line through it.
class ChatTestPanel final : public engine::Component {
 public:
  static constexpr std::size_t ShownLines = 8;

  static void Describe(Fields<ChatTestPanel>& f) {
    f("lines", &ChatTestPanel::_lines).Required();
    f.Operation("Send", &ChatTestPanel::Send);
    f.Operation("Close", &ChatTestPanel::Close);
  }

 private:
  void Start() override {
    _chat->OnChatHistoryLoaded += {this, &ChatTestPanel::OnHistory};
    _chat->OnMessageReceived += {this, &ChatTestPanel::OnReceived};
    _chat->GetHistory();
  }
  void OnDestroy() override {
    _chat->OnChatHistoryLoaded.RemoveAll(*this);
    _chat->OnMessageReceived.RemoveAll(*this);
  }

  void OnHistory(const social::IChatService::Messages& history) {
    _shown.clear();
    for (const Shared<social::Message>& message : history) Add(*message);
    Show();
  }

  void OnReceived(const Shared<social::Message>& message) {
    if (!message) return;
    Add(*message);
    Show();
  }

  void Add(const social::Message& message) {
    _shown.push_back(fmt::format("{}: {}", message.Who, message.Text));
    if (_shown.size() > ShownLines) _shown.erase(_shown.begin());
  }

  void Show() {
    std::string lines;
    for (const std::string& line : _shown) lines += line + "\n";
    _lines->SetText(lines);
  }

  void Send() { _chat->SendMessage("Hello from the chat scene").Forget(); }
  void Close() const { engine::Scenes().Unload(Node().GetScene()).Forget(); }

  Ref<social::IChatService> _chat;
  Ref<engine::Label> _lines;
  std::vector<std::string> _shown;

 public:
  using Services = engine::Injected<&ChatTestPanel::_chat>;
};

}  // namespace

CORVANE_COMPONENT(BackendInstaller_TEST);
CORVANE_COMPONENT(ChatTestPanel);

}  // namespace corvane::devtools
