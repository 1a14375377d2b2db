#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/social/model/chat_responses.h"

namespace corvane::social {

/// The events of the global chat and of team chat.
class IBackendChatModule {
 public:
  virtual ~IBackendChatModule() = default;

  virtual void GetChatHistory(backend::OnSuccess<GetInstanceChatHistoryResponse> onSuccess,
                              backend::OnError onError) = 0;
  virtual backend::Answer<GetInstanceChatHistoryResponse> GetChatHistory() = 0;
  /// A blank message sends nothing.
  virtual void SendChatMessage(const std::string& message, backend::OnError onError) = 0;
  virtual backend::Answer<SendTeamChatMessageResponse> SendTeamChatMessage(const std::string& message,
                                                                           const std::string& teamId) = 0;
};

}  // namespace corvane::social
