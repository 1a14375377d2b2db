/*
 * Binds the chat answers of the backend to their field names; each first takes in the fields of
 * the common response, so those are read along with its own.
 */
#include "game/social/model/chat_responses.h"

#include "core/fields.h"

namespace corvane::social {

void GetInstanceChatHistoryResponse::Describe(Fields<GetInstanceChatHistoryResponse>& f) {
  f.Base<backend::GSResponse>();
  f("pinnedMessage", &GetInstanceChatHistoryResponse::PinnedMessage);
  f("messageList", &GetInstanceChatHistoryResponse::MessageList);
}

void SendTeamChatMessageResponse::Describe(Fields<SendTeamChatMessageResponse>& f) {
  f.Base<backend::GSResponse>();
  f("message", &SendTeamChatMessageResponse::Message);
}

void ReportChatResponse::Describe(Fields<ReportChatResponse>& f) {
  f.Base<backend::GSResponse>();
  f("reportSubmitted", &ReportChatResponse::ReportSubmitted);
}

}  // namespace corvane::social
