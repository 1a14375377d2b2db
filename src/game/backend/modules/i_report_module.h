#pragma once

#include <string>

#include "core/json.h"
#include "game/backend/result.h"
#include "game/social/model/chat_responses.h"

namespace corvane::backend {

/// Reports of chat messages and of player names, and tickets for the support.
class IGS_DTPS_Module {
 public:
  virtual ~IGS_DTPS_Module() = default;

  /// Leaves a ticket with the backend: "subject", "comment", "type", and optionally "name", "email" and "version".
  virtual Answer<GSResponse> SubmitSupportTicket(JsonObject ticket) = 0;

  virtual Answer<social::ReportChatResponse> ReportChat(const std::string& messageId) = 0;
  virtual Answer<social::ReportChatResponse> ReportPlayerName(const std::string& messageId) = 0;
};

}  // namespace corvane::backend
