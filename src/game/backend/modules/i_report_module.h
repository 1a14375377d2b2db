#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/social/model/chat_responses.h"

namespace corvane::backend {

/// Reports of chat messages and of player names.
class IGS_DTPS_Module {
 public:
  virtual ~IGS_DTPS_Module() = default;

  virtual Answer<social::ReportChatResponse> ReportChat(const std::string& messageId) = 0;
  virtual Answer<social::ReportChatResponse> ReportPlayerName(const std::string& messageId) = 0;
};

}  // namespace corvane::backend
