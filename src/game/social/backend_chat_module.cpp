/*
 * Sends the chat requests for history, instance messages and team messages to the backend as log
 * events, through callbacks or an awaitable answer.
 */
#include "game/social/backend_chat_module.h"

#include "core/text.h"
#include "game/backend/backend_controller.h"

namespace corvane::social {

void BackendChatModule::GetChatHistory(backend::OnSuccess<GetInstanceChatHistoryResponse> onSuccess,
                                       backend::OnError onError) {
  // Without a login the error callback runs at once and nothing is sent.
  if (!_backend.IsAuthenticated()) return onError(backend::GSError{"Auth"});
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_INSTANCE_CHAT_HISTORY"));
}

backend::Answer<GetInstanceChatHistoryResponse> BackendChatModule::GetChatHistory() {
  return _backend.SendRequestAsync<GetInstanceChatHistoryResponse>(Request::LogEvent("GET_INSTANCE_CHAT_HISTORY"));
}

void BackendChatModule::SendChatMessage(const std::string& message, backend::OnError onError) {
  // A blank message is dropped silently, with no call to onError.
  if (IsBlank(message)) return;
  // No success callback is passed, so the sender hears only of errors.
  _backend.SendRequest<backend::GSResponse>(nullptr, std::move(onError),
                                            Request::LogEvent("SEND_INSTANCE_CHAT_MESSAGE", {{"message", message}}));
}

backend::Answer<SendTeamChatMessageResponse> BackendChatModule::SendTeamChatMessage(const std::string& message,
                                                                                    const std::string& teamId) {
  // A blank team id is answered with invalid data without a request. The message itself is not
  // tested here.
  if (IsBlank(teamId)) return backend::InvalidData<SendTeamChatMessageResponse>();
  return _backend.SendRequestAsync<SendTeamChatMessageResponse>(
      Request::LogEvent("SEND_TEAM_CHAT_MESSAGE", {{"message", message}, {"teamID", teamId}}));
}

}  // namespace corvane::social
