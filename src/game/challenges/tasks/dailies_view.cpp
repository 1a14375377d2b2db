/*
 * Runs the dailies screen. Loading subscribes to the mission controller and asks for the tasks,
 * and the answer fills the rows, the reward panels, the ring and the reset timer. During the
 * tutorial the general tasks are fetched first, so that a completed one can be shown among the
 * dailies. The order of the first answer is kept until the screen is disposed, so later answers do
 * not move rows about. Clicks go back to the controller, or to the bus for the confirmation popup
 * and for other screens.
 */
#include "game/challenges/tasks/dailies_view.h"

#include <algorithm>
#include <span>

#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_codecs.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/character_payloads.h"
#include "game/challenges/model/task_rules.h"
#include "game/challenges/tasks/dailies_auto_complete_confirmation_popup.h"
#include "game/challenges/tasks/dailies_overall_progress_panel.h"
#include "game/challenges/tasks/daily_item.h"
#include "game/challenges/tasks/daily_reward_containers.h"
#include "game/challenges/tasks/i_mission_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/label_timer.h"

namespace corvane::challenges {
namespace {

using app::States;

// Null entries count as collected, and a day without tasks passes as well. Open progress rewards
// still keep the day from being finished.
bool IsDayFinished(const TasksDetails& details) {
  const auto isCollected = [](const auto& entry) { return !entry.second || entry.second->Collected; };
  return std::ranges::all_of(details.DailyTasks, isCollected) && OpenProgressSteps(details).empty();
}

}  // namespace

CORVANE_COMPONENT(DailiesViewImproved);

void DailiesViewImproved::Describe(Fields<DailiesViewImproved>& f) {
  using Self = DailiesViewImproved;
  f.Base<BaseView>();
  f("list", &Self::_list).Required();
  f("overallProgress", &Self::_overallProgress).Required();
  f("perDailyRewards", &Self::_perDailyRewards).Required();
  f("completionRewards", &Self::_completionRewards).Required();
  f("resetTimer", &Self::_resetTimer).Required();
  f("endOfDayPanel", &Self::_endOfDayPanel).Required();
  f("sourceIcon", &Self::_sourceIcon);
  f("salaryIcon", &Self::_salaryIcon);
  f("questLinesIcon", &Self::_questLinesIcon);
  f("arenaIcon", &Self::_arenaIcon);
  f("collectionIcon", &Self::_collectionIcon);
}

// These two subscriptions are not part of Unsubscribe and stay in place when the screen is
// disposed, so they belong here and not in OnLoad, where they would pile up.
void DailiesViewImproved::Construct() {
  Bus().Subscribe<backend::CharacterLeveledUpSignal>({this, &DailiesViewImproved::OnCharacterLeveledUp});
  _overallProgress->OnCollectClicked += {this, &DailiesViewImproved::OnOverallProgressCollectClick};
}

void DailiesViewImproved::OnLoad(const app::ViewData&) {
  // Drops what an earlier load may have left, so that an answer is not handled twice.
  Unsubscribe();
  _missions->OnDailyTasksReceived += {this, &DailiesViewImproved::OnDailyTasksReceived};
  // The screen then shows what it holds, and can be left.
  _missions->OnDailyTasksFailed += {this, [this] { IsLoadingCompleted = true; }};
  _missions->OnAutoCompleteReceived += {this, &DailiesViewImproved::OnAutoCompleteReceived};
  // When the countdown ends, the tasks shown are out of date. The answer to this request also
  // starts the timer anew.
  _resetTimer->OnTimerComplete += {this, [this] { _missions->GetDailyTasks(); }};

  // In the tutorial the daily request waits for the general tasks: BorrowTutorialTask sends it
  // once the borrowed task is known, so the first daily answer can already include it.
  if (_tutorial->TutorialIsInProgress()) {
    _missions->OnGeneralTasksReceived += {this, &DailiesViewImproved::BorrowTutorialTask};
    _missions->GetGeneralTasks();
  } else {
    _missions->GetDailyTasks();
  }
  _list->SetOffset(engine::Vertical, 0);
  FadeIn();
  Bus().Fire(ui::HeaderBackstepSignal{"Common/Dailies", {this, [this] { GoTo(States::Dailies); }}});
}

void DailiesViewImproved::OnDispose() {
  Unsubscribe();
  _overallProgress->Reset();
  DestroyRows();
  // The next load sorts afresh and plays its animations again.
  _hasIntroed = false;
}

void DailiesViewImproved::Unsubscribe() {
  _missions->OnDailyTasksReceived.RemoveAll(*this);
  _missions->OnDailyTasksFailed.RemoveAll(*this);
  _missions->OnGeneralTasksReceived.RemoveAll(*this);
  _missions->OnAutoCompleteReceived.RemoveAll(*this);
  _resetTimer->OnTimerComplete.RemoveAll(*this);
}

void DailiesViewImproved::BorrowTutorialTask(const TaskCollection& generalTasks) {
  // One answer is enough. If the handler stayed, each later list of general tasks would send
  // another daily request.
  _missions->OnGeneralTasksReceived.RemoveAll(*this);
  const auto complete =
      std::ranges::find_if(generalTasks, [](const auto& entry) { return entry.second && entry.second->Complete; });
  // Without a completed task both members are cleared, so one borrowed on an earlier visit does
  // not return.
  std::tie(_ftueTaskKey, _ftueTask) = complete != generalTasks.end() ? *complete : TaskCollection::value_type();
  _missions->GetDailyTasks();
}

void DailiesViewImproved::OnDailyTasksReceived(const Shared<TasksDetails>& details) {
  const bool isInTutorial = _tutorial->TutorialIsInProgress();
  // The borrowed task can outlast the tutorial in its member, hence both conditions.
  const bool borrows = isInTutorial && _ftueTask;
  // The task is put into the received details themselves, so the order, the rows and the panels
  // below all take it into account.
  if (borrows) details->DailyTasks.emplace(_ftueTaskKey, _ftueTask);
  _list->SetScrolls(engine::Vertical, !borrows);

  IsLoadingCompleted = true;
  _nextDailyUnlockLevel = details->NextLevelTask;
  // Sorted for the first answer only. A task collected afterwards keeps its place instead of
  // jumping to the bottom under the player's finger.
  if (!_hasIntroed) _preservedSorting = DailyOrder(details->DailyTasks);
  BuildRows(*details);
  _perDailyRewards->SetContent(details->DailyTasks);
  _completionRewards->SetContent(*details);
  _overallProgress->SetContent(*details, _hasIntroed);
  _resetTimer->Timer().SetTimer(details->TimeTillReset);
  _endOfDayPanel->SetActive(IsDayFinished(*details));
  // Set after the rows and the ring were filled, because both read the old value: the first answer
  // animates the ring, and later ones skip to the result.
  _hasIntroed = true;

  // The exchange stands first so that the flag is set by the first answer in any case. The hook
  // fires at most once, and not at all if that answer came outside the tutorial. Disposing does
  // not reset the flag.
  if (!std::exchange(_tutorialEventFired, true) && isInTutorial)
    Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Dailies_Loaded});
}

void DailiesViewImproved::BuildRows(const TasksDetails& details) {
  std::vector<int> order = _preservedSorting;
  for (const auto& [key, task] : details.DailyTasks) {
    // Tasks that the kept order does not know go to the end. With the order 4, 2, 7 and the tasks
    // 2, 7, 9, the list becomes 4, 2, 7, 9, and the lookup below then drops 4.
    if (task && std::ranges::count(order, task->TaskId) == 0) order.push_back(task->TaskId);
  }
  std::vector<Shared<Task>> tasks;
  for (const int id : order) {
    if (Shared<Task> task = FindTask(details.DailyTasks, id)) tasks.push_back(std::move(task));
  }
  // One extra row at the end announces the level that unlocks the next task; 0 means that there is
  // none.
  const bool hasLockedRow = details.NextLevelTask > 0;

  // The same tasks in the same places are updated where they stand: a row made anew under a finger that is pressing
  // it would swallow the tap.
  const auto shows = [](const Ref<DailyItem>& row, const Shared<Task>& task) {
    return row && row->DailyTask() && row->DailyTask()->TaskId == task->TaskId;
  };
  // The size test must come first: it ensures that the span is long enough for first() and that
  // back() has a row to return.
  const bool sameRows = _dailyItems.size() == tasks.size() + (hasLockedRow ? 1 : 0) &&
                        std::ranges::equal(std::span(_dailyItems).first(tasks.size()), tasks, shows) &&
                        (!hasLockedRow || (_dailyItems.back() && !_dailyItems.back()->DailyTask()));
  if (!sameRows) {
    DestroyRows();
    for (std::size_t i = 0; i < tasks.size() + (hasLockedRow ? 1 : 0); ++i)
      _dailyItems.push_back(engine::Instantiate<DailyItem>("tasks/daily_item", _list->Content()));
  }
  // Kept and new rows alike get the current data. The last argument compares pointers and so marks
  // exactly the borrowed task; with none borrowed it is false for every row.
  for (std::size_t i = 0; i < tasks.size(); ++i)
    _dailyItems[i]->Initialize(tasks[i], _missions->GetMissionDossier(*tasks[i]), this, tasks[i] == _ftueTask);
  if (hasLockedRow) _dailyItems.back()->InitializeLocked(details.NextLevelTask);
  for (const auto& row : _dailyItems) row->Show(_hasIntroed);
}

void DailiesViewImproved::DestroyRows() {
  // The member is emptied before the nodes are destroyed, so code that runs meanwhile finds no
  // dying rows in it.
  for (const auto& row : std::exchange(_dailyItems, {})) row->Node().DestroyNow();
}

void DailiesViewImproved::OnAutoCompleteReceived(int taskId) {
  // The locked row has no task, so this is tested before the id.
  const auto row = std::ranges::find_if(
      _dailyItems, [&](const auto& item) { return item->DailyTask() && item->DailyTask()->TaskId == taskId; });
  // Without a row for the task the ring does not advance either.
  if (row == _dailyItems.end()) return;
  (*row)->Refresh();
  _overallProgress->OnTaskAutoCompleted();
}

void DailiesViewImproved::OnCharacterLeveledUp() {
  // Asks again only when the new level unlocks something: with the next unlock at 12, reaching 11
  // sends nothing and reaching 12 does. 0 means that no unlock is ahead.
  if (_nextDailyUnlockLevel != 0 && _character->Level() >= _nextDailyUnlockLevel) _missions->GetDailyTasks();
}

void DailiesViewImproved::OnDailyCollectClick(int taskId) {
  _missions->CollectTask(taskId);
}

// The progress reward is named by its threshold, not by its place in the list.
void DailiesViewImproved::OnOverallProgressCollectClick(int threshold) {
  _missions->CollectProgressRewards(threshold);
}

void DailiesViewImproved::OnAutoCompleteClick(int taskId, int autoCompleteCost) {
  // The id is captured by value, since the popup may call this long after the click has returned.
  const auto complete = [this, taskId] { _missions->AutoCompleteTask(taskId); };
  // With warnings turned off the task is completed at once, without a question about the cost.
  if (!_settings->AllowWarnings()) return complete();
  Bus().Fire(DailiesAutoCompleteConfirmationPopup::Signal{autoCompleteCost, {this, complete}});
}

// None marks a task that leads nowhere, and its click does nothing.
void DailiesViewImproved::OnShortcutClick(States state, GotoOptions option) {
  // The screen controller disposes this screen only if it accepts the request.
  if (state != States::None) Bus().Fire(app::ChangeViewSignal{state, option});
}

// A screen without an icon of its own here gives an empty sprite.
engine::Sprite DailiesViewImproved::GetIconForState(States state) const {
  switch (state) {
    case States::Source: return _sourceIcon;
    case States::Salary: return _salaryIcon;
    case States::QuestLines: return _questLinesIcon;
    case States::Arena: return _arenaIcon;
    case States::Item: return _collectionIcon;
    default: return {};
  }
}

}  // namespace corvane::challenges
