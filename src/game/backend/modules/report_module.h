/*
 * Declares the chat report and support ticket calls as the concrete IGS_DTPS_Module, all of them
 * returning an Answer.
 */
#pragma once

#include "game/backend/modules/i_report_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_DTPS final : public RequestModule, public IGS_DTPS_Module {
 public:
  using RequestModule::RequestModule;

  Answer<social::ReportChatResponse> ReportChat(const std::string& messageId) override;
  Answer<social::ReportChatResponse> ReportPlayerName(const std::string& messageId) override;
  // Taken by value so that the ticket can be moved on into the event.
  Answer<GSResponse> SubmitSupportTicket(JsonObject ticket) override;
};

}  // namespace corvane::backend
