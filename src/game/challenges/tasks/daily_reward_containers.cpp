/*
 * Fills the two reward panels from the deliveries of tasks. Both start one `AddRow` per reward,
 * which waits for the icon and only then creates the row, so rows can still be on their way when
 * the next delivery comes. The per-daily panel deals with that by remembering currencies and only
 * ever adding; the completion panel clears its rows and numbers its calls.
 */
#include "game/challenges/tasks/daily_reward_containers.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "game/challenges/model/task_rules.h"
#include "game/challenges/tasks/dailies_log.h"
#include "game/data/assets/ui_asset_service.h"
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
    // The currency is noted before its icon has come, so a second delivery in the meantime adds no
    // second row. If the first brings two currencies and the next the same two, the next adds
    // nothing.
    if (currency && _currencies.insert(currency->CurrencyType()).second) AddRow(reward).Forget();
  }
}

// The reward is taken by value so that the coroutine holds it across the wait, when the caller's
// list may be gone.
Async<> PerDailyRewardsContainer::AddRow(Shared<items::Reward> reward) {
  engine::Sprite icon = co_await DailyRewardItem::IconOf(reward, *_assets);
  DailyRewardItem::Add(reward, _rewardItemsContent, std::move(icon));
}

void DailyCompletionRewardsContainer::Describe(Fields<DailyCompletionRewardsContainer>& f) {
  f("rewardItemsContent", &DailyCompletionRewardsContainer::_rewardItemsContent).Required();
  f("progressHeader", &DailyCompletionRewardsContainer::_progressHeader).Required();
  f("dailiesCompletedHeader", &DailyCompletionRewardsContainer::_dailiesCompletedHeader).Required();
  f("checkBackText", &DailyCompletionRewardsContainer::_checkBackText).Required();
}

void DailyCompletionRewardsContainer::SetContent(const TasksDetails& details) {
  // A delivery without a table of bonuses says nothing about them: it must not claim that all are collected.
  if (!details.DailyRewards || details.DailyRewards->Rewards.empty()) return;
  const std::vector<ProgressStep> open = OpenProgressSteps(details);
  _progressHeader->SetActive(!open.empty());
  _rewardItemsContent->SetActive(!open.empty());
  _dailiesCompletedHeader->SetActive(open.empty());
  _checkBackText->SetActive(open.empty());
  // The member is emptied before the loop, so it never holds rows that are already destroyed.
  for (const auto& row : std::exchange(_rewardItems, {})) row->Node().DestroyNow();
  // Counted even when no step is open, so that rows still waiting from an earlier call do not turn
  // up under the completed header.
  const int call = ++_calls;
  if (open.empty()) return;
  data::BindCount(*_progressHeader, open.front().Threshold);
  for (const Shared<items::Reward>& reward : open.front().Reward->Rewards) {
    // `Add` returns an empty reference for other kinds of reward, which would end up in
    // `_rewardItems` and be dereferenced at the next clearing.
    if (DailyRewardItem::HasRow(reward)) AddRow(reward, call).Forget();
  }
}

// A currency row may so come after the rows that follow it.
Async<> DailyCompletionRewardsContainer::AddRow(Shared<items::Reward> reward, int call) {
  engine::Sprite icon = co_await DailyRewardItem::IconOf(reward, *_assets);
  // A row started by call 1 whose icon comes after call 2 finds `_calls` at 2 and is dropped.
  if (call == _calls) _rewardItems.push_back(DailyRewardItem::Add(reward, _rewardItemsContent, std::move(icon)));
}

}  // namespace corvane::challenges
