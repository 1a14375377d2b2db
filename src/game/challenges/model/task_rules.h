// What the client and the backend both need to know of tasks.
#pragma once

#include <optional>
#include <vector>

#include "game/challenges/model/task.h"

namespace corvane::challenges {

/// The first task with this id, or none.
Shared<Task> FindTask(const TaskCollection& tasks, int taskId);
/// How many count towards the day's progress rewards, which the tutorial's task does not.
int CompletedTasks(const TaskCollection& tasks);
/// Adds to the progress, up to the requirement, where the task becomes complete.
void Advance(Task& task, std::int64_t amount);

template <class Kind>
bool HasObjective(const Task& task) {
  for (const Shared<Objective>& objective : task.Objectives) {
    if (objective.template As<Kind>()) return true;
  }
  return false;
}

struct ProgressStep {
  int Threshold = 0;
  Shared<DailyProgressionReward> Reward;
};

/// The uncollected progress rewards, by rising threshold.
std::vector<ProgressStep> OpenProgressSteps(const TasksDetails& details);
/// Whether this many completed tasks reach a step; a step at 0 is reached from the start.
bool Reached(int completed, int threshold);
/// How full the bar towards a step is, from 0 to 1; full once the step is reached.
float ProgressFill(int completed, int threshold);

/// The ids from the top of the dailies screen down: what can be collected, then by falling progress, then what has
/// been collected. Of two equals, the later one is above.
std::vector<int> DailyOrder(const TaskCollection& tasks);
/// The collected tasks, the unfinished ones by rising progress, then those that can be collected.
std::vector<Shared<Task>> GeneralOrder(const TaskCollection& tasks);

}  // namespace corvane::challenges
