// The chat development scene: the chat's events answered by the testing twin, without the backend.
#include <ranges>

#include <fmt/format.h>

#include "core/container.h"
#include "core/json.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/text/label.h"
#include "game/devtools/chat_test_twins.h"

namespace corvane::devtools {
namespace {

class BackendInstaller_TEST final : public engine::Installer {
 public:
  static void Describe(Fields<BackendInstaller_TEST>&) {}
  void InstallBindings(Container& container) override {
    container.Bind<SignalBus>();
    container.Bind<BackendChatTestingModule>().As<social::IBackendChatModule>();
  }
};

/// Shows the twin's history and what comes back of a line sent.
class ChatTestPanel final : public engine::Component {
 public:
  static constexpr std::size_t ShownLines = 8;

  static void Describe(Fields<ChatTestPanel>& f) {
    f("lines", &ChatTestPanel::_lines).Required();
    f.Operation("Send", &ChatTestPanel::Send);
  }
  void Construct(Ref<social::IBackendChatModule> chat) { _chat = std::move(chat); }

 private:
  void Start() override {
    backend::TeamChatMessage::Listener() += {this, &ChatTestPanel::OnPushed};
    _chat->GetChatHistory({this, &ChatTestPanel::OnHistory}, {});
  }
  void OnDestroy() override { backend::TeamChatMessage::Listener().RemoveAll(*this); }

  void OnHistory(Shared<social::GetInstanceChatHistoryResponse> history) {
    for (const auto& message : std::views::reverse(history->MessageList)) Add(message->Who, message->Text);
  }

  void OnPushed(const backend::ScriptMessage& message) {
    const Json* who = FindMember(message.Data, "who");
    const Json* text = FindMember(message.Data, "message");
    if (who && text && who->is_string() && text->is_string()) Add(who->as_string().c_str(), text->as_string().c_str());
  }

  void Add(const std::string& who, const std::string& text) {
    _shown.push_back(fmt::format("{}: {}", who, text));
    if (_shown.size() > ShownLines) _shown.erase(_shown.begin());
    std::string lines;
    for (const std::string& line : _shown) lines += line + "\n";
    _lines->SetText(lines);
  }

  void Send() { _chat->SendChatMessage("Hello from the chat scene", {}); }

  Ref<social::IBackendChatModule> _chat;
  Ref<engine::Label> _lines;
  std::vector<std::string> _shown;
};

}  // namespace

CORVANE_COMPONENT(BackendInstaller_TEST);
CORVANE_COMPONENT(ChatTestPanel);

}  // namespace corvane::devtools
