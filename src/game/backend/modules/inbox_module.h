/*
 * Declares the inbox calls over RequestModule, which supplies the constructor and the controller
 * used for sending. Each operation is overloaded: with callbacks it returns nothing, without them
 * it returns an answer to await.
 */
#pragma once

#include "game/backend/modules/i_inbox_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Inbox final : public RequestModule, public IGS_InboxModule {
 public:
  using RequestModule::RequestModule;

  // The leading parameters are the same in both forms, so leaving out the callbacks silently picks
  // the awaitable one.
  void GetInboxMessages(social::GetInboxMessagesResponse::EMessageFilter messageType,
                        social::GetInboxMessagesResponse::EViewFilter viewType,
                        OnSuccess<social::GetInboxMessagesResponse> onSuccess, OnError onError) override;
  Answer<social::GetInboxMessagesResponse> GetInboxMessages(
      social::GetInboxMessagesResponse::EMessageFilter messageType,
      social::GetInboxMessagesResponse::EViewFilter viewType) override;
  void UpdateInboxMessageClaim(const std::string& id, const std::string& reward,
                               OnSuccess<social::UpdateInboxMessageClaimResponse> onSuccess, OnError onError) override;
  Answer<social::UpdateInboxMessageClaimResponse> UpdateInboxMessageClaim(const std::string& id,
                                                                          const std::string& reward) override;
  // Its response type differs from that of claiming, although both go out as the same event.
  void UpdateInboxMessageDismiss(const std::string& id, OnSuccess<social::UpdateInboxMessageDismissResponse> onSuccess,
                                 OnError onError) override;
  Answer<social::UpdateInboxMessageDismissResponse> UpdateInboxMessageDismiss(const std::string& id) override;
};

}  // namespace corvane::backend
