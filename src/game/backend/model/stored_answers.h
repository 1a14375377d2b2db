#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace corvane::backend {

/// Whether the backend keeps its last answer to this event, for a client that missed it.
inline bool HasStoredAnswer(std::string_view eventKey) {
  static constexpr auto Events = std::to_array<std::string_view>(
      {"CONFIRM_BATTLE_START", "ACCEPT_CHALLENGE", "COLLECT_TASK_REWARD", "LEVEL_ITEM", "COLLECT_CALENDAR_REWARD",
       "GET_BALANCE", "OPEN_SOURCE", "UPGRADE_EQUIPMENT", "CLAIM_SALARY", "COLLECT_DAILY_CHALLENGE_REWARD",
       "CRAFT_NEW_ITEM", "DISMANTLE_ITEM", "GET_CALENDAR_REWARDS", "UNLOCK_UNIQUE_ITEM", "UPGRADE_UNIQUE_ITEM",
       "COLLECT_DAILY_REWARD", "INITIATE_PURCHASE", "RESET_DROP_COUNTER", "AUTO_WIN"});
  return std::ranges::find(Events, eventKey) != Events.end();
}

}  // namespace corvane::backend
