/*
 * Abstract contract for reading inbox messages and for closing them by claiming or dismissing.
 * Each operation comes as a pair of overloads: the one with callbacks returns nothing, the other
 * returns an awaitable answer.
 */
#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/social/model/inbox_responses.h"

namespace corvane::backend {

/// The player's inbox.
class IGS_InboxModule {
 public:
  virtual ~IGS_InboxModule() = default;

  // The two filters apply together: one picks by kind of message, the other by view.
  virtual void GetInboxMessages(social::GetInboxMessagesResponse::EMessageFilter messageType,
                                social::GetInboxMessagesResponse::EViewFilter viewType,
                                OnSuccess<social::GetInboxMessagesResponse> onSuccess, OnError onError) = 0;
  virtual Answer<social::GetInboxMessagesResponse> GetInboxMessages(
      social::GetInboxMessagesResponse::EMessageFilter messageType,
      social::GetInboxMessagesResponse::EViewFilter viewType) = 0;
  // Needs the message id and the reward id, in that order; both are strings, so a swap still
  // compiles.
  virtual void UpdateInboxMessageClaim(const std::string& id, const std::string& reward,
                                       OnSuccess<social::UpdateInboxMessageClaimResponse> onSuccess,
                                       OnError onError) = 0;
  virtual Answer<social::UpdateInboxMessageClaimResponse> UpdateInboxMessageClaim(const std::string& id,
                                                                                  const std::string& reward) = 0;
  // Takes no reward id, which is what sets it apart from claiming.
  virtual void UpdateInboxMessageDismiss(const std::string& id,
                                         OnSuccess<social::UpdateInboxMessageDismissResponse> onSuccess,
                                         OnError onError) = 0;
  virtual Answer<social::UpdateInboxMessageDismissResponse> UpdateInboxMessageDismiss(const std::string& id) = 0;
};

}  // namespace corvane::backend
