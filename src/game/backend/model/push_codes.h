/*
 * Names the codes that identify pushed script messages and declares the data that comes with a
 * ban. The codes are compile-time string views, so they compare by content and cost no allocation.
 * A ban carries its kind as text, to be compared with the constants in BanMessageData.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/fields_fwd.h"

namespace corvane::backend {

/// The extension codes of the script messages that the backend pushes.
namespace PushCodes {

// The spelling is part of the protocol and follows no single style: upper case, camel case and a
// "_Message" suffix all occur, so a value can't be derived from its constant's name.
inline constexpr std::string_view AppVersionUpdate = "AppVersionUpdate_Message";
inline constexpr std::string_view Ban = "BanMessage";
inline constexpr std::string_view ChallengeComplete = "CHALLENGE_COMPLETE";
inline constexpr std::string_view CompensationWarning = "COMPENSATION_WARNING_MESSAGE";
inline constexpr std::string_view FreezeEnded = "FreezeEnded";
inline constexpr std::string_view LocaVersionUpdate = "LocaVersionUpdate_Message";
inline constexpr std::string_view PlayerAttacked = "PLAYER_ATTACKED";
inline constexpr std::string_view PlayerLeveled = "PLAYER_LEVELED_MESSAGE";
inline constexpr std::string_view RewardsReminder = "REWARDS_24hr_reminder";
inline constexpr std::string_view SalaryClipFilled = "SalaryClipFilled";
inline constexpr std::string_view AdminMessage = "adminMessage";
inline constexpr std::string_view InboxMessage = "inboxMessage";
inline constexpr std::string_view InstanceResetTime = "instanceResetTime";
inline constexpr std::string_view PlayerRegistered = "playerRegistered";
inline constexpr std::string_view PushMessage = "pushMessage";
// The value has no "shop" in it, unlike the name.
inline constexpr std::string_view ShopProductUpdate = "productUpdate";
inline constexpr std::string_view TeamInviteAccepted = "teamInviteAccepted";
inline constexpr std::string_view TeamInviteDeclined = "teamInviteDeclined";
inline constexpr std::string_view TeamInvite = "teamInviteMessage";
// The value ends in "Update", while the constant ends in "Updated".
inline constexpr std::string_view TeamMemberUpdated = "teamMemberUpdate";
inline constexpr std::string_view TeamMessageDeleted = "teamMessageDeleted";

}  // namespace PushCodes

/// The data of a pushed ban.
struct BanMessageData {
  static void Describe(Fields<BanMessageData>& f);

  // Type is a std::string, and comparing it with these views is exact and case-sensitive.
  static constexpr std::string_view Chat = "chat";
  static constexpr std::string_view ChatShadowBan = "chatShadowBan";
  static constexpr std::string_view Login = "login";

  /// One of the three above.
  std::string Type;
  bool IsActive = false;
  /// In Unix milliseconds.
  std::int64_t ExpDate = 0;
};

}  // namespace corvane::backend
