#include "game/challenges/tasks/daily_reward_containers.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "game/challenges/model/task_rules.h"
#include "game/challenges/tasks/dailies_log.h"
#include "game/data/localization/localization_extension.h"

namespace corvane::challenges {

CORVANE_COMPONENT(PerDailyRewardsContainer);
CORVANE_COMPONENT(DailyCompletionRewardsContainer);

void PerDailyRewardsContainer::Describe(Fields<PerDailyRewardsContainer>& f) {
  f("rewardItemsContent", &PerDailyRewardsContainer::_rewardItemsContent).Required();
}

void PerDailyRewardsContainer::SetContent(const TaskCollection& tasks) {
  if (tasks.empty() || !tasks.begin()->second)
    return DailiesLog::Info("Dailies 2.0: Unable to populate per daily rewards");
  // Every daily pays the same, so a currency keeps the row of the first delivery that showed it.
  for (const Shared<items::Reward>& reward : tasks.begin()->second->Rewards) {
    const auto currency = reward.As<items::CurrencyReward>();
    if (!currency) continue;
    const bool shown = std::ranges::any_of(
        _rewardItems, [&](const Ref<DailyRewardItem>& row) { return row->CurrencyType() == currency->CurrencyType(); });
    if (!shown) _rewardItems.push_back(DailyRewardItem::Add(reward, _rewardItemsContent));
  }
}

void DailyCompletionRewardsContainer::Describe(Fields<DailyCompletionRewardsContainer>& f) {
  f("rewardItemsContent", &DailyCompletionRewardsContainer::_rewardItemsContent).Required();
  f("progressHeader", &DailyCompletionRewardsContainer::_progressHeader).Required();
  f("dailiesCompletedHeader", &DailyCompletionRewardsContainer::_dailiesCompletedHeader).Required();
  f("checkBackText", &DailyCompletionRewardsContainer::_checkBackText).Required();
}

void DailyCompletionRewardsContainer::SetContent(const TasksDetails& details) {
  const std::vector<ProgressStep> open = OpenProgressSteps(details);
  _progressHeader->SetActive(!open.empty());
  _rewardItemsContent->SetActive(!open.empty());
  _dailiesCompletedHeader->SetActive(open.empty());
  _checkBackText->SetActive(open.empty());
  if (open.empty()) return;
  data::BindCount(*_progressHeader, open.front().Threshold);
  DailyRewardItem::ShowAll(open.front().Reward->Rewards, _rewardItemsContent, _rewardItems);
}

}  // namespace corvane::challenges
