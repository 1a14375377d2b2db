/*
 * Works out completion, progress and display order from task data alone, keeping no state of its
 * own. Both display orders run through one ascending sort over tuple keys, and the daily one is
 * then reversed. Null map entries are skipped.
 */
#include "game/challenges/model/task_rules.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace corvane::challenges {
namespace {

// Either sign is enough: a task flagged complete at 2 of 5 is as finished as one at 5 of 5 without
// the flag.
bool IsFinished(const Task& task) {
  return task.Complete || task.Progress >= task.Requirement;
}

float Ratio(const Task& task) {
  // The divisor is at least 1, so a requirement of 0 does not divide by zero. 3 of 4 gives 0.75.
  return static_cast<float>(task.Progress) / static_cast<float>(std::max<std::int64_t>(task.Requirement, 1));
}

/// Ascending; equals keep their order.
template <class KeyOf>
std::vector<Shared<Task>> SortedBy(const TaskCollection& tasks, KeyOf keyOf) {
  // A multimap keeps equal keys in the order of insertion, which is what makes the sort stable.
  std::multimap<std::invoke_result_t<KeyOf, const Task&>, Shared<Task>> byKey;
  for (const auto& [name, task] : tasks) {
    if (task) byKey.emplace(keyOf(*task), task);
  }
  std::vector<Shared<Task>> sorted;
  for (const auto& [key, task] : byKey) sorted.push_back(task);
  return sorted;
}

}  // namespace

Shared<Task> FindTask(const TaskCollection& tasks, int taskId) {
  for (const auto& [key, task] : tasks) {
    if (task && task->TaskId == taskId) return task;
  }
  return {};
}

int CompletedTasks(const TaskCollection& tasks) {
  return static_cast<int>(std::ranges::count_if(tasks, [](const auto& entry) {
    return entry.second && entry.second->Complete && entry.second->TaskId != Task::TutorialTaskId;
  }));
}

void Advance(Task& task, std::int64_t amount) {
  // At 4 of 5, adding 3 gives 5 and not 7, so the equality test below finds the full task.
  task.Progress = std::min(task.Progress + amount, task.Requirement);
  if (task.Progress == task.Requirement) task.Complete = true;
}

std::vector<ProgressStep> OpenProgressSteps(const TasksDetails& details) {
  std::vector<ProgressStep> steps;
  if (!details.DailyRewards) return steps;
  for (const auto& [key, reward] : details.DailyRewards->Rewards) {
    if (reward && !reward->IsCollected) steps.push_back({DailyProgressionTask::ThresholdOf(key), reward});
  }
  // The overall progress panel takes the front step as the next one, so the order must follow the
  // numbers, whatever order the map has.
  std::ranges::sort(steps, {}, &ProgressStep::Threshold);
  return steps;
}

bool Reached(int completed, int threshold) {
  return completed >= threshold;
}

float ProgressFill(int completed, int threshold) {
  // This also keeps a threshold of 0 away from the division below. 2 completed of 5 fills 0.4.
  if (Reached(completed, threshold)) return 1;
  return static_cast<float>(completed) / static_cast<float>(threshold);
}

std::vector<int> DailyOrder(const TaskCollection& tasks) {
  const auto keyOf = [](const Task& task) {
    // The list is reversed at the end, so true ranks above false and a high ratio above a low one:
    // an uncollected finished task leads, then unfinished ones at 0.8 before 0.2.
    return std::tuple(!task.Collected, IsFinished(task), task.Progress < task.Requirement, Ratio(task));
  };
  std::vector<int> ids;
  for (const Shared<Task>& task : SortedBy(tasks, keyOf)) ids.push_back(task->TaskId);
  std::ranges::reverse(ids);
  return ids;
}

std::vector<Shared<Task>> GeneralOrder(const TaskCollection& tasks) {
  return SortedBy(tasks, [](const Task& task) {
    // This order is not reversed, so false comes first and what can be collected lands at the end.
    return std::tuple(!task.Collected && IsFinished(task), task.Progress < task.Requirement, Ratio(task));
  });
}

}  // namespace corvane::challenges
