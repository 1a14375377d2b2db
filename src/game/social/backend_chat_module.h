/*
 * Declares the chat calls made to the backend, where history can be had by callback or by an
 * awaited answer, a global line reports back through its error callback alone, and a team line
 * gives an answer that ChatService awaits.
 */
#pragma once

#include "game/backend/request_module.h"
#include "game/social/i_backend_chat_module.h"

namespace corvane::social {

class BackendChatModule final : public backend::RequestModule, public IBackendChatModule {
 public:
  using RequestModule::RequestModule;

  void GetChatHistory(backend::OnSuccess<GetInstanceChatHistoryResponse> onSuccess, backend::OnError onError) override;
  backend::Answer<GetInstanceChatHistoryResponse> GetChatHistory() override;
  void SendChatMessage(const std::string& message, backend::OnError onError) override;
  backend::Answer<SendTeamChatMessageResponse> SendTeamChatMessage(const std::string& message,
                                                                   const std::string& teamId) override;
};

}  // namespace corvane::social
