/*
 * Decides by event key whether the backend holds on to an answer that a client may have missed.
 * The keys sit in a compile-time array, and HasStoredAnswer searches it from front to back. Naming
 * std::string_view in to_array turns the literals into views and lets the compiler work out the
 * length, so adding an event takes one new entry and no count to adjust. The order of the entries
 * has no effect on the result.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace corvane::backend {

/// The events whose last answer the backend keeps, for a client that missed it: every event that spends or gives
/// something, so that an answer lost on the way never hides a change to the wallet or the inventory.
inline constexpr auto StoredAnswerEvents = std::to_array<std::string_view>({"CONFIRM_BATTLE_START",
                                                                            "ACCEPT_CHALLENGE",
                                                                            "COLLECT_TASK_REWARD",
                                                                            "LEVEL_ITEM",
                                                                            "COLLECT_CALENDAR_REWARD",
                                                                            "GET_BALANCE",
                                                                            "OPEN_SOURCE",
                                                                            "UPGRADE_EQUIPMENT",
                                                                            "CLAIM_SALARY",
                                                                            "CRAFT_NEW_ITEM",
                                                                            "BULK_DISMANTLE",
                                                                            "GET_CALENDAR_REWARDS",
                                                                            "UNLOCK_UNIQUE_ITEM",
                                                                            "UPGRADE_UNIQUE_ITEM",
                                                                            "COLLECT_DAILY_REWARD",
                                                                            "INITIATE_PURCHASE",
                                                                            "RESET_DROP_COUNTER",
                                                                            "AUTO_WIN",
                                                                            "UPDATE_INBOX_MESSAGE",
                                                                            "CLOSE_QUEST",
                                                                            "COLLECT_QL_REWARDS",
                                                                            "SELECT_TUTORIAL_PACKAGE",
                                                                            "AUTOCOMPLETE_DAILY_TASK",
                                                                            "FREEZE_SALARY",
                                                                            "CREATE_NEW_TEAM"});

// The match is exact and case-sensitive, and an unlisted key simply gives false.
// "CONFIRM_BATTLE_START" gives true, while "GET_BATTLE" runs through all 25 entries and gives
// false, as does an empty key. Nothing is allocated, and the view is not kept, so the caller's
// string only has to live through the call.
inline bool HasStoredAnswer(std::string_view eventKey) {
  return std::ranges::find(StoredAnswerEvents, eventKey) != StoredAnswerEvents.end();
}

}  // namespace corvane::backend
