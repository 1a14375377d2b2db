/*
 * Carries out what a finished battle sets off elsewhere: closing a won quest, showing the cached
 * rewards, telling quests or challenges that the battle ended, and starting it again. The concrete
 * type of the outcome chooses the path, as each cast yields null for the other kinds.
 */
#include "game/battle/playback/outcome/outcome_service.h"

#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/quests/service/i_quest_service.h"

namespace corvane::battle {

Async<> OutcomeService::CollectRewards(Shared<OutcomeData> outcome) {
  // The close is awaited before the rewards are shown. Showing them first would leave out what the
  // quest adds.
  if (const auto quest = outcome.As<OutcomeDataQuest>(); quest && quest->ChallengerWon()) co_await CloseQuest(quest);
  _transactions.ShowAndDisposeCachedRewardsOutcome(true);
}

Async<> OutcomeService::CloseQuest(Shared<OutcomeDataQuest> outcome) {
  const auto opponent = outcome->GetDefender();
  const auto isOpen = [&](const auto& quest) { return quest->Id == opponent->QuestId && quest->IsOpen; };
  // A quest that is not open in its line is left alone, and the caller still goes on to show the
  // battle's rewards.
  if (std::ranges::none_of(_quests->GetQuestsOfQuestLine(opponent->QuestLineId), isOpen)) co_return;
  co_await _quests->CloseQuest(_quests->CurrentDifficulty(), opponent->QuestLineId, opponent->QuestId, false);
}

void OutcomeService::ReportBattleEnded(const Shared<OutcomeData>& outcome) {
  if (outcome.As<OutcomeDataQuest>()) _quests->BattleEnded();
  if (const auto challenge = outcome.As<OutcomeDataCalendarChallenge>()) _challenges.BattleEnded(challenge);
}

void OutcomeService::Rematch(const Shared<OutcomeData>& outcome) {
  _analytics.ReportBattleRematch();
  // The finished battle is unloaded before any of the calls below starts the next one.
  _battles.UnloadBattle();
  if (outcome.As<OutcomeDataArenaAttacker>()) _battles.ChallengePlayer(outcome->GetChallengeData());
  if (outcome.As<OutcomeDataCalendarChallenge>()) _challenges.RetryPreviousChallenge();
  if (outcome.As<OutcomeDataQuest>()) _quests->RetryPreviousChallenge();
}

}  // namespace corvane::battle
