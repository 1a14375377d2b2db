// The two reward panels of the dailies screen.
#pragma once

#include "game/challenges/model/task.h"
#include "game/challenges/tasks/daily_reward_item.h"

namespace corvane::engine {
class LocalizedText;
}

namespace corvane::challenges {

/// What one daily pays, which is the same for all.
class PerDailyRewardsContainer final : public engine::Component {
 public:
  static void Describe(Fields<PerDailyRewardsContainer>& f);
  void SetContent(const TaskCollection& tasks);

 private:
  Ref<engine::SceneObject> _rewardItemsContent;
  std::vector<Ref<DailyRewardItem>> _rewardItems;
};

/// What the next threshold pays, or a word that there is none left.
class DailyCompletionRewardsContainer final : public engine::Component {
 public:
  static void Describe(Fields<DailyCompletionRewardsContainer>& f);
  void SetContent(const TasksDetails& details);

 private:
  Ref<engine::SceneObject> _rewardItemsContent;
  Ref<engine::LocalizedText> _progressHeader;
  Ref<engine::SceneObject> _dailiesCompletedHeader;
  Ref<engine::SceneObject> _checkBackText;
  std::vector<Ref<DailyRewardItem>> _rewardItems;
};

}  // namespace corvane::challenges
