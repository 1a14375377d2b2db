#pragma once

#include <string>

#include "core/object.h"
#include "game/backend/script_messages.h"
#include "game/social/i_backend_chat_module.h"

namespace corvane::devtools {

/// Canned answers of the chat's events, for development scenes.
struct DummyRequests {
  static const char* const DUMMY_HISTORY;
  static const char* const DUMMY_ADMIN_MESSAGE;
  static const char* const DUMMY_INSTANCE_CHAT_MESSAGE;

  /// The canned line of the global chat, from `who` and saying `message`.
  static platform::BackendMessage CreateInstanceChatMessage(const std::string& message, const std::string& who);
  static Shared<social::GetInstanceChatHistoryResponse> GetDummyChatHistory();
};

/// The chat's request module without the backend: a canned history, and sent lines that come straight back as pushes.
class BackendChatTestingModule final : public Object, public social::IBackendChatModule {
 public:
  void GetChatHistory(backend::OnSuccess<social::GetInstanceChatHistoryResponse> onSuccess,
                      backend::OnError onError) override;
  backend::Answer<social::GetInstanceChatHistoryResponse> GetChatHistory() override;
  void SendChatMessage(const std::string& message, backend::OnError onError) override;
  backend::Answer<social::SendTeamChatMessageResponse> SendTeamChatMessage(const std::string& message,
                                                                           const std::string& teamId) override;
};

}  // namespace corvane::devtools
