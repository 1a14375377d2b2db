#include "game/challenges/tasks/daily_reward_containers.h"

#include "engine/scene/component_type.h"
#include "game/challenges/model/task_rules.h"
#include "game/data/localization/localization_extension.h"

namespace corvane::challenges {

CORVANE_COMPONENT(PerDailyRewardsContainer);
CORVANE_COMPONENT(DailyCompletionRewardsContainer);

void PerDailyRewardsContainer::Describe(Fields<PerDailyRewardsContainer>& f) {
  f("rewardItemsContent", &PerDailyRewardsContainer::_rewardItemsContent).Required();
}

void PerDailyRewardsContainer::SetContent(const TaskCollection& tasks) {
  if (tasks.empty() || !tasks.begin()->second) return;
  auto currencies = tasks.begin()->second->Rewards;
  std::erase_if(currencies, [](const Shared<items::Reward>& reward) { return !reward.As<items::CurrencyReward>(); });
  DailyRewardItem::ShowAll(currencies, _rewardItemsContent, _rewardItems);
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
