/*
 * Binds the payloads that any answer may carry to their JSON keys: progress, stars, balances,
 * items and rewards.
 */
#include "game/backend/model/gs_response.h"

#include "core/fields.h"

namespace corvane::backend {

// Being static, this is not reached through virtual dispatch; it covers the base members alone.
void GSResponse::Describe(Fields<GSResponse>& f) {
  f("levelData", &GSResponse::LevelData);
  f("dailyTaskUpdated", &GSResponse::DailyTaskUpdated);
  f("generalTaskUpdated", &GSResponse::GeneralTaskUpdated);
  f("questObjectiveUpdated", &GSResponse::QuestObjectiveUpdated);
  // The flag is its own write condition, so false is left out.
  f("questLineUpdated", &GSResponse::QuestLineUpdated).WriteIf(&GSResponse::QuestLineUpdated);
  f("questStarsAwarded", &GSResponse::QuestStarsAwarded);
  f("challengeStarsAwarded", &GSResponse::ChallengeStarsAwarded);
  f("calendarChallengeStarsStatusUpdate", &GSResponse::CalendarChallengeStarsAwarded);
  f("balanceBefore", &GSResponse::BalanceBefore);
  f("balanceAfter", &GSResponse::BalanceAfter);
  // The short key holds the change, next to the balances before and after it.
  f("dBalance", &GSResponse::DeltaBalance);
  f("invUpdate", &GSResponse::ItemTransactions).OmitEmpty();
  f("rewardsDelivered", &GSResponse::RewardsDelivered).OmitEmpty();
  f("dropTableDetails", &GSResponse::DropTableDetails);
}

}  // namespace corvane::backend
