/*
 * Binds the wire names of the inbox answers to their members. Each Describe takes in the fields of
 * backend::GSResponse first and then adds the one field of its own answer.
 */
#include "game/social/model/inbox_responses.h"

#include "core/fields.h"

namespace corvane::social {

void GetInboxMessagesResponse::Describe(Fields<GetInboxMessagesResponse>& f) {
  f.Base<backend::GSResponse>();
  f("playerInboxList", &GetInboxMessagesResponse::PlayerInboxList);
}

void UpdateInboxMessageClaimResponse::Describe(Fields<UpdateInboxMessageClaimResponse>& f) {
  f.Base<backend::GSResponse>();
  f("inboxRewardCollected", &UpdateInboxMessageClaimResponse::InboxRewardCollected);
}

void UpdateInboxMessageDismissResponse::Describe(Fields<UpdateInboxMessageDismissResponse>& f) {
  f.Base<backend::GSResponse>();
  f("messageDismissed", &UpdateInboxMessageDismissResponse::MessageDismissed);
}

}  // namespace corvane::social
