/*
 * Reports chat messages and player names and submits support tickets as backend events, each with
 * its result in an Answer. The two report calls share one helper and differ only in the type text
 * they pass.
 */
#include "game/backend/modules/report_module.h"

#include "core/text.h"
#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

using Request = platform::BackendRequest;

// A blank id ends here with an InvalidData answer, and no request is sent.
Answer<social::ReportChatResponse> Report(BackendController& backend, const std::string& messageId, const char* type) {
  if (IsBlank(messageId)) return InvalidData<social::ReportChatResponse>();
  return backend.SendRequestAsync<social::ReportChatResponse>(
      Request::LogEvent("REPORT_CHAT", {{"messageID", messageId}, {"type", type}}));
}

}  // namespace

Answer<social::ReportChatResponse> BackendController_DTPS::ReportChat(const std::string& messageId) {
  return Report(_backend, messageId, "report_message");
}

// A name is reported through the id of a message, not through the name itself.
Answer<social::ReportChatResponse> BackendController_DTPS::ReportPlayerName(const std::string& messageId) {
  return Report(_backend, messageId, "report_playername");
}

Answer<GSResponse> BackendController_DTPS::SubmitSupportTicket(JsonObject ticket) {
  return _backend.SendRequestAsync<GSResponse>(Request::LogEvent("SUBMIT_SUPPORT_TICKET", std::move(ticket)));
}

}  // namespace corvane::backend
