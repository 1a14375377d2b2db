/*
 * Holds the answers to three chat requests, each extending the common backend response with its
 * own result.
 */
#pragma once

#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/social/model/chat_message.h"

namespace corvane::social {

struct GetInstanceChatHistoryResponse : backend::GSResponse {
  // Null until a pin is read.
  Shared<Message> PinnedMessage;
  std::vector<Shared<Message>> MessageList;

  static void Describe(Fields<GetInstanceChatHistoryResponse>& f);
};

struct SendTeamChatMessageResponse : backend::GSResponse {
  // Plain text; inside this struct the name hides the type Message.
  std::string Message;

  static void Describe(Fields<SendTeamChatMessageResponse>& f);
};

struct ReportChatResponse : backend::GSResponse {
  // An answer that lacks the field counts as not submitted.
  bool ReportSubmitted = false;

  static void Describe(Fields<ReportChatResponse>& f);
};

}  // namespace corvane::social
