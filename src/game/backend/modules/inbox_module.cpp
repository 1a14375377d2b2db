/*
 * Turns the inbox calls into two events: one reads messages through a filter, the other updates a
 * single message. Claiming and dismissing share the update event and differ in the action code and
 * in the reward id. Each operation has a callback and an awaitable form, which build the same
 * event and differ only in how the reply comes back.
 */
#include "game/backend/modules/inbox_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

// Both request forms build their filter here, so they can't drift apart. The values pass through
// EnumName instead of being sent as raw enumerators.
JsonObject Filter(social::GetInboxMessagesResponse::EMessageFilter messageType,
                  social::GetInboxMessagesResponse::EViewFilter viewType) {
  return {{"messageType", EnumName(messageType)}, {"viewType", EnumName(viewType)}};
}

}  // namespace

void BackendController_Inbox::GetInboxMessages(social::GetInboxMessagesResponse::EMessageFilter messageType,
                                               social::GetInboxMessagesResponse::EViewFilter viewType,
                                               OnSuccess<social::GetInboxMessagesResponse> onSuccess, OnError onError) {
  // The filter is an object nested under the single key "filterType", so the event has no message
  // or view type at its top level.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_INBOX_MESSAGES", {{"filterType", Filter(messageType, viewType)}}));
}

Answer<social::GetInboxMessagesResponse> BackendController_Inbox::GetInboxMessages(
    social::GetInboxMessagesResponse::EMessageFilter messageType,
    social::GetInboxMessagesResponse::EViewFilter viewType) {
  return _backend.SendRequestAsync<social::GetInboxMessagesResponse>(
      Request::LogEvent("GET_INBOX_MESSAGES", {{"filterType", Filter(messageType, viewType)}}));
}

void BackendController_Inbox::UpdateInboxMessageClaim(const std::string& id, const std::string& reward,
                                                      OnSuccess<social::UpdateInboxMessageClaimResponse> onSuccess,
                                                      OnError onError) {
  // Claiming reward "r2" of message "m1" sends actionCode "claimReward", messageID "m1" and
  // rewardID "r2". The action code is what tells the event from a dismissal.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("UPDATE_INBOX_MESSAGE",
                                         {{"actionCode", "claimReward"}, {"messageID", id}, {"rewardID", reward}}));
}

Answer<social::UpdateInboxMessageClaimResponse> BackendController_Inbox::UpdateInboxMessageClaim(
    const std::string& id, const std::string& reward) {
  // Keep these fields equal to those of the callback form, since each form writes them out for
  // itself.
  return _backend.SendRequestAsync<social::UpdateInboxMessageClaimResponse>(Request::LogEvent(
      "UPDATE_INBOX_MESSAGE", {{"actionCode", "claimReward"}, {"messageID", id}, {"rewardID", reward}}));
}

void BackendController_Inbox::UpdateInboxMessageDismiss(const std::string& id,
                                                        OnSuccess<social::UpdateInboxMessageDismissResponse> onSuccess,
                                                        OnError onError) {
  // No rewardID goes along, as a dismissal concerns the message alone.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("UPDATE_INBOX_MESSAGE", {{"actionCode", "dismiss"}, {"messageID", id}}));
}

Answer<social::UpdateInboxMessageDismissResponse> BackendController_Inbox::UpdateInboxMessageDismiss(
    const std::string& id) {
  return _backend.SendRequestAsync<social::UpdateInboxMessageDismissResponse>(
      Request::LogEvent("UPDATE_INBOX_MESSAGE", {{"actionCode", "dismiss"}, {"messageID", id}}));
}

}  // namespace corvane::backend
