/*
 * Pays out the star rewards of a difficulty, a track of steps that are collected strictly in
 * order. StarSteps reads the track, while the stage in _progress supplies the stars and the steps
 * already collected. HasAvailableQuestLineReward finds the next step, CollectQuestLineReward
 * claims it and records it, and GetQuestLineRewardData describes the whole track for display.
 */
#include "game/app/analytics/i_analytics_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/quests/i_backend_quest_module.h"
#include "game/quests/model/quest_collections.h"
#include "game/quests/service/quest_service.h"

namespace corvane::quests {
namespace {

/// Nearly every step pays credits, so anything else tells more.
Shared<items::Reward> IconRewardOf(const RewardList& step) {
  // Takes the first reward that is not credits. If all are credits the first one serves, and an
  // empty step gives null.
  for (const auto& reward : step.Rewards) {
    const auto currency = reward.As<items::CurrencyReward>();
    if (!currency || currency->CurrencyType() != items::Currencies::Credits) return reward;
  }
  return step.Rewards.empty() ? nullptr : step.Rewards.front();
}

float ProgressBetween(int from, int to, int stars) {
  // Tested first, so that two steps with the same star count never lead to a division by zero.
  // From 10 to 20 with 15 stars gives 5 / 10 = 0.5.
  if (stars >= to) return 1;
  return stars <= from ? 0 : static_cast<float>(stars - from) / static_cast<float>(to - from);
}

}  // namespace

std::vector<RewardList> QuestService::StarSteps(Difficulty difficulty) const {
  for (const auto& track : _sync.QueryAll<QuestLineDifficultyRewardsCache>()) {
    // Gives nothing until the current difficulty is loaded, even when another one is asked for.
    if (IsLoaded() && track->Difficulty == difficulty) return track->RewardList;
  }
  return {};
}

bool QuestService::HasAvailableQuestLineReward(int& index, int& currenStars) {
  index = currenStars = -1;
  const auto steps = StarSteps(_diff);
  if (steps.empty()) return false;
  const DifficultyProgress::Stage stage = _progress[_diff];
  currenStars = stage.CurrentStars;
  if (!stage.Unlocked || stage.CurrentRewardList.size() >= steps.size()) return false;
  // Steps are collected in order, so the number collected is the index of the next: after two
  // steps it is 2, the third. It stays set when the stars do not suffice.
  index = static_cast<int>(stage.CurrentRewardList.size());
  return stage.CurrentStars >= steps[index].StarsCount;
}

Async<bool> QuestService::CollectQuestLineReward() {
  int index = 0;
  int stars = 0;
  if (!HasAvailableQuestLineReward(index, stars)) co_return false;
  // Fixed before the request, so a switch of difficulty during the wait cannot credit the wrong
  // stage.
  const Difficulty difficulty = _diff;
  const auto answer = co_await _questModule.CollectQuestLineReward(index, std::to_underlying(difficulty));
  if (answer.Error) {
    ShowError(*answer.Error);
    co_return false;
  }
  // Lengthening the list moves the next call on to the following step. It happens only after the
  // backend has agreed.
  _progress.Stages[DifficultyProgress::KeyOf(difficulty)].CurrentRewardList.push_back(index);
  _transactions.ShowAndDisposeCachedRewards(true);
  _analytics.ReportCollectStarReward(index, stars, std::to_underlying(difficulty));
  co_return true;
}

Async<std::vector<QuestLineRewardData>> QuestService::GetQuestLineRewardData(Difficulty difficulty) {
  const DifficultyProgress::Stage stage = _progress[difficulty];
  // A locked stage gives -1, which puts every step beyond the next one and so shows them all as
  // locked.
  const auto next = stage.Unlocked ? std::ssize(stage.CurrentRewardList) : -1;
  std::vector<QuestLineRewardData> records;
  for (const RewardList& step : StarSteps(difficulty)) {
    const auto index = std::ssize(records);
    const int from = records.empty() ? 0 : records.back().StarsCount;
    const int to = static_cast<int>(step.StarsCount);
    const engine::Sprite icon = co_await _assets.GetRewardIcon(IconRewardOf(step));
    // With steps at 10, 20 and 30, one collected and 15 stars, the first is collected with
    // progress 1, the second is current at 0.5 and not yet collectable, and the third is locked at
    // 0.
    records.push_back({.Sprite = icon,
                       .StarsCount = to,
                       .Progress = index > next ? 0 : ProgressBetween(from, to, stage.CurrentStars),
                       .Collected = index < next,
                       .Collectable = index == next && stage.CurrentStars >= to,
                       .Current = index == next,
                       .Locked = index > next,
                       .Rewards = step.Rewards});
  }
  co_return records;
}

}  // namespace corvane::quests
