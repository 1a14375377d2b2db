/*
 * Holds the backend's answers about the inbox: the list of messages, and the outcome of claiming
 * or dismissing one.
 */
#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "game/backend/model/gs_response.h"
#include "game/social/model/inbox_entry.h"

namespace corvane::social {

struct GetInboxMessagesResponse : backend::GSResponse {
  // The filters are sent by name.
  enum class EMessageFilter { all, rewards, info };
  // Renaming a value here changes the text that goes out, so the names must stay as the backend
  // knows them.
  enum class EViewFilter { all, unseen, dismissed };

  std::vector<InboxEntry> PlayerInboxList;

  static void Describe(Fields<GetInboxMessagesResponse>& f);
};

struct UpdateInboxMessageClaimResponse : backend::GSResponse {
  bool InboxRewardCollected = false;

  static void Describe(Fields<UpdateInboxMessageClaimResponse>& f);
};

struct UpdateInboxMessageDismissResponse : backend::GSResponse {
  bool MessageDismissed = false;

  static void Describe(Fields<UpdateInboxMessageDismissResponse>& f);
};

}  // namespace corvane::social
