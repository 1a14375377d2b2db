// The two reward panels of the dailies screen.
#pragma once

#include <set>

#include "engine/engine_fwd.h"
#include "game/challenges/model/task.h"
#include "game/challenges/tasks/daily_reward_item.h"

namespace corvane::challenges {

/// What one daily pays, which is the same for all.
class PerDailyRewardsContainer final : public engine::Component {
 public:
  static void Describe(Fields<PerDailyRewardsContainer>& f);
  void Construct(Ref<data::UiAssetService> assets) { _assets = std::move(assets); }
  void SetContent(const TaskCollection& tasks);

 private:
  Async<> AddRow(Shared<items::Reward> reward);

  Ref<data::UiAssetService> _assets;
  Ref<engine::SceneObject> _rewardItemsContent;
  /// The currencies that have a row, or whose row waits for its icon.
  std::set<items::Currencies> _currencies;
};

/// What the next threshold pays, or a word that there is none left.
class DailyCompletionRewardsContainer final : public engine::Component {
 public:
  static void Describe(Fields<DailyCompletionRewardsContainer>& f);
  void Construct(Ref<data::UiAssetService> assets) { _assets = std::move(assets); }
  void SetContent(const TasksDetails& details);

 private:
  /// Adds the reward's row once its icon has come, unless a later call has other rewards to show by then.
  Async<> AddRow(Shared<items::Reward> reward, int call);

  Ref<data::UiAssetService> _assets;
  Ref<engine::SceneObject> _rewardItemsContent;
  Ref<engine::LocalizedText> _progressHeader;
  Ref<engine::SceneObject> _dailiesCompletedHeader;
  Ref<engine::SceneObject> _checkBackText;
  std::vector<Ref<DailyRewardItem>> _rewardItems;
  /// Counts the calls that fill the rows.
  int _calls = 0;
};

}  // namespace corvane::challenges
