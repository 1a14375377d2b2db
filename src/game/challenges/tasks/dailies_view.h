#pragma once

#include <string>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "game/backend/backend_fwd.h"
#include "game/challenges/model/task.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class DailiesOverallProgressPanel;
class DailyCompletionRewardsContainer;
class DailyItem;
class IMissionController;
class PerDailyRewardsContainer;

/// The screen of the day's tasks. It redraws from each delivery of the mission controller, and keeps the rows in the
/// order that they had when the visit began.
class DailiesViewImproved final : public app::BaseView {
 public:
  static void Describe(Fields<DailiesViewImproved>& f);
  void Construct();

  void OnDailyCollectClick(int taskId);
  void OnAutoCompleteClick(int taskId, int autoCompleteCost);
  void OnShortcutClick(app::States state, GotoOptions option);
  engine::Sprite GetIconForState(app::States state) const;

 private:
  void OnLoad(const app::ViewData& data) override;
  void OnDispose() override;
  void Unsubscribe();

  void BorrowTutorialTask(const TaskCollection& generalTasks);
  void OnDailyTasksReceived(const Shared<TasksDetails>& details);
  void OnAutoCompleteReceived(int taskId);
  void OnOverallProgressCollectClick(int threshold);
  void OnCharacterLeveledUp();
  void BuildRows(const TasksDetails& details);
  void DestroyRows();

  Ref<IMissionController> _missions;
  Ref<app::ISettingsController> _settings;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<backend::ICharacterController> _character;

  Ref<engine::ScrollView> _list;
  Ref<DailiesOverallProgressPanel> _overallProgress;
  Ref<PerDailyRewardsContainer> _perDailyRewards;
  Ref<DailyCompletionRewardsContainer> _completionRewards;
  Ref<ui::LabelTimer> _resetTimer;
  Ref<engine::SceneObject> _endOfDayPanel;
  engine::Sprite _sourceIcon, _salaryIcon, _questLinesIcon, _arenaIcon, _collectionIcon;

  std::vector<Ref<DailyItem>> _dailyItems;
  /// Task ids, from the top.
  std::vector<int> _preservedSorting;
  /// The general task that the tutorial shows among the dailies, and its key.
  std::string _ftueTaskKey;
  Shared<Task> _ftueTask;
  /// 0 when no daily is left to open; -1 while that is not known.
  int _nextDailyUnlockLevel = -1;
  bool _hasIntroed = false;
  bool _tutorialEventFired = false;

 public:
  using Services = engine::Injected<&DailiesViewImproved::_missions, &DailiesViewImproved::_settings,
                                    &DailiesViewImproved::_tutorial, &DailiesViewImproved::_character>;
};

}  // namespace corvane::challenges
