/*
 * Joins the task definitions of the content with the little that is stored for each character.
 * Reading makes copies of the definitions and applies the stored standing to them. A change
 * reaches the character only when such a copy is passed to Save, which writes its standing back.
 * Dailies and general tasks are kept in separate lists, so that a new day can forget the first and
 * keep the second.
 */
#include "server/tasks/task_book.h"

#include <algorithm>

#include "core/fields.h"
#include "game/challenges/model/task_rules.h"
#include "server/frame/content.h"
#include "server/frame/player.h"
#include "server/frame/refusal.h"

namespace corvane::server {

using challenges::Task;
using challenges::TaskCollection;

namespace {

/// A document of "DailyProgressRewards".
struct ProgressReward {
  // How many dailies must be complete. It also identifies the step, since the collected steps are
  // remembered by their threshold.
  int Threshold = 0;
  Player::Rewards Rewards;

  static void Describe(Fields<ProgressReward>& f) {
    f("threshold", &ProgressReward::Threshold);
    f("rewards", &ProgressReward::Rewards);
  }
};

// Only what differs between characters. Completion is not stored; it is worked out anew from the
// progress.
struct Standing {
  int TaskId = 0;
  std::int64_t Progress = 0;
  bool Collected = false;

  static void Describe(Fields<Standing>& f) {
    f("taskID", &Standing::TaskId);
    f("progress", &Standing::Progress);
    f("collected", &Standing::Collected);
  }
};

struct TaskState {
  static constexpr std::string_view Kind = "Tasks";

  std::vector<Standing> Daily;
  std::vector<Standing> General;
  // Thresholds of the collected steps, not their positions in the content.
  std::vector<int> CollectedSteps;

  static void Describe(Fields<TaskState>& f) {
    f("daily", &TaskState::Daily);
    f("general", &TaskState::General);
    f("collectedSteps", &TaskState::CollectedSteps);
  }
};

std::vector<Standing>& ListFor(Player& player, const Task& task) {
  auto& state = player.State<TaskState>();
  return TaskBook::IsDaily(task) ? state.Daily : state.General;
}

// Null means that nothing was saved for the task yet. The pointer leads into the vector and is
// good only until that list grows or is cleared.
Standing* FindStanding(Player& player, const Task& task) {
  auto& list = ListFor(player, task);
  const auto found = std::ranges::find(list, task.TaskId, &Standing::TaskId);
  return found != list.end() ? &*found : nullptr;
}

}  // namespace

const std::vector<Task>& TaskBook::Definitions() const {
  return _content.All<Task>("Tasks");
}

Shared<Task> TaskBook::WithProgress(const Task& definition) const {
  const auto task = MakeShared<Task>(definition);
  if (const Standing* standing = FindStanding(_player, definition)) {
    // Replays the stored progress on a fresh copy, so that completion follows from the definition
    // as it is now.
    challenges::Advance(*task, standing->Progress);
    task->Collected = standing->Collected;
  }
  return task;
}

TaskCollection TaskBook::Dailies() const {
  TaskCollection tasks;
  for (const Task& task : Definitions()) {
    if (IsDaily(task) && task.MinLevel <= _player.Level()) tasks[std::to_string(task.TaskId)] = WithProgress(task);
  }
  return tasks;
}

// A task without a minimum level is not handed out by level. It appears in GeneralTasks only
// through a standing, which Assign creates.
bool TaskBook::IsHandedOut(const Task& task) const {
  return task.MinLevel > 0 && task.MinLevel <= _player.Level();
}

TaskCollection TaskBook::GeneralTasks() const {
  TaskCollection tasks;
  for (const Task& task : Definitions()) {
    if (!IsDaily(task) && (IsHandedOut(task) || FindStanding(_player, task)))
      tasks[std::to_string(task.TaskId)] = WithProgress(task);
  }
  return tasks;
}

challenges::TasksDetails TaskBook::Details() const {
  challenges::TasksDetails details{.TimeTillReset = static_cast<float>(_player.SecondsToReset()),
                                   .LastLevel = _player.Level(),
                                   .DailyTasks = Dailies(),
                                   .DailyRewards = MakeShared<challenges::DailyProgressionTask>()};
  // Finds the lowest level above the character's that brings a new daily, where 0 stands for none
  // found. At level 4 with dailies from 3, 10 and 6, the 3 is passed over, 10 is taken and 6 then
  // replaces it.
  for (const Task& task : Definitions()) {
    const bool isSooner = details.NextLevelTask == 0 || task.MinLevel < details.NextLevelTask;
    if (IsDaily(task) && task.MinLevel > _player.Level() && isSooner) details.NextLevelTask = task.MinLevel;
  }
  const std::vector<int>& collected = _player.State<TaskState>().CollectedSteps;
  for (const ProgressReward& step : _content.All<ProgressReward>("DailyProgressRewards")) {
    details.DailyRewards->Rewards[std::to_string(step.Threshold)] = MakeShared<challenges::DailyProgressionReward>(
        challenges::DailyProgressionReward{step.Rewards, std::ranges::count(collected, step.Threshold) > 0});
    // Raised to the greatest threshold, so the steps may come in any order: 2, 5 and 3 give 5.
    details.DailyRewards->Requirement = std::max(details.DailyRewards->Requirement, step.Threshold);
  }
  details.DailyRewards->Progress = challenges::CompletedTasks(details.DailyTasks);
  return details;
}

// Adds the standing if there is none and overwrites it otherwise, so a task never has two. It does
// not check that the character holds the task.
void TaskBook::Save(const Task& task) {
  Standing* standing = FindStanding(_player, task);
  if (standing == nullptr) standing = &ListFor(_player, task).emplace_back();
  *standing = {task.TaskId, task.Progress, task.Collected};
}

void TaskBook::Assign(int taskId) {
  const Task& task = OrRefuse(_content.Find("Tasks", &Task::TaskId, taskId), Errors::InvalidData);
  Require(!IsDaily(task), Errors::InvalidData);
  // Without this check, assigning a task again would reset its progress and allow its reward to be
  // collected once more.
  if (!FindStanding(_player, task)) Save(task);
}

// Checks nothing, neither the progress nor whether the step is already listed; that is up to the
// caller.
void TaskBook::MarkStepCollected(int threshold) {
  _player.State<TaskState>().CollectedSteps.push_back(threshold);
}

// General is left alone, so assigned tasks and their progress outlast the day.
void TaskBook::BeginDay() {
  auto& state = _player.State<TaskState>();
  state.Daily.clear();
  state.CollectedSteps.clear();
}

}  // namespace corvane::server
