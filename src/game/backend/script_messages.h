/*
 * Ties the messages pushed by the backend to events chosen by a text key. A listener type below
 * supplies the key, `MessageListeners` finds or creates the event for it, and `DeliverMessage`
 * looks up the key of an arriving message in the same map. Two listener types whose keys are equal
 * therefore share one event.
 */
#pragma once

// The messages that the backend pushes. A service listens with
//   ScriptMessage_BanMessage::Listener() += {this, &AuthenticationController::OnBanned};
// and gets a `const ScriptMessage&`, whose `Data` is the payload. A restart clears all listeners.

#include <string>

#include "core/event.h"
#include "game/backend/model/push_codes.h"
#include "platform/backend/protocol.h"

namespace corvane::backend {

using ScriptMessage = platform::BackendMessage;

/// The listeners of the messages with this `ScriptMessage::Key`.
Event<const ScriptMessage&>& MessageListeners(const std::string& key);
// A message whose key has no event yet is dropped silently, so a service has to subscribe before
// the message arrives.
void DeliverMessage(const ScriptMessage& message);
// Ask `MessageListeners` for the event again after this call instead of keeping an earlier
// reference, since the map that held it is reset.
void ClearMessageListeners();

// The code is a reference parameter, so it must name an object with static storage, such as a
// `PushCodes` constant, not a temporary or a local.
template <const std::string_view& ExtCode>
struct ScriptMessageOf {
  static Event<const ScriptMessage&>& Listener() {
    // Goes through `Key` on a message holding just the code, the same function `DeliverMessage`
    // uses for the lookup.
    return MessageListeners(ScriptMessage{.ExtCode = std::string(ExtCode)}.Key());
  }
};

using ScriptMessage_AppVersionUpdate_Message = ScriptMessageOf<PushCodes::AppVersionUpdate>;
using ScriptMessage_BanMessage = ScriptMessageOf<PushCodes::Ban>;
using ScriptMessage_CHALLENGE_COMPLETE = ScriptMessageOf<PushCodes::ChallengeComplete>;
using ScriptMessage_COMPENSATION_WARNING_MESSAGE = ScriptMessageOf<PushCodes::CompensationWarning>;
using ScriptMessage_FreezeEnded = ScriptMessageOf<PushCodes::FreezeEnded>;
using ScriptMessage_LocaVersionUpdate_Message = ScriptMessageOf<PushCodes::LocaVersionUpdate>;
using ScriptMessage_PLAYER_ATTACKED = ScriptMessageOf<PushCodes::PlayerAttacked>;
using ScriptMessage_PLAYER_LEVELED_MESSAGE = ScriptMessageOf<PushCodes::PlayerLeveled>;
using ScriptMessage_REWARDS_24hr_reminder = ScriptMessageOf<PushCodes::RewardsReminder>;
using ScriptMessage_SalaryClipFilled = ScriptMessageOf<PushCodes::SalaryClipFilled>;
using ScriptMessage_adminMessage = ScriptMessageOf<PushCodes::AdminMessage>;
using ScriptMessage_inboxMessage = ScriptMessageOf<PushCodes::InboxMessage>;
using ScriptMessage_instanceResetTime = ScriptMessageOf<PushCodes::InstanceResetTime>;
using ScriptMessage_playerRegistered = ScriptMessageOf<PushCodes::PlayerRegistered>;
using ScriptMessage_pushMessage = ScriptMessageOf<PushCodes::PushMessage>;
using ScriptMessage_SHOP_PRODUCT_UPDATE = ScriptMessageOf<PushCodes::ShopProductUpdate>;
using ScriptMessage_teamInviteAccepted = ScriptMessageOf<PushCodes::TeamInviteAccepted>;
using ScriptMessage_teamInviteDeclined = ScriptMessageOf<PushCodes::TeamInviteDeclined>;
using ScriptMessage_teamInviteMessage = ScriptMessageOf<PushCodes::TeamInvite>;
using ScriptMessage_teamMemberUpdated = ScriptMessageOf<PushCodes::TeamMemberUpdated>;
using ScriptMessage_teamMessageDeleted = ScriptMessageOf<PushCodes::TeamMessageDeleted>;

/// A line of chat, global or of a team.
struct TeamChatMessage {
  static Event<const ScriptMessage&>& Listener() {
    // Here the message class itself is the key, so `Key` has to give exactly this text for chat
    // messages.
    return MessageListeners(std::string(platform::MessageClass::TeamChat));
  }
};

/// The backend has ended the session.
struct SessionTerminatedMessage {
  static Event<const ScriptMessage&>& Listener() {
    return MessageListeners(std::string(platform::MessageClass::SessionTerminated));
  }
};

}  // namespace corvane::backend
