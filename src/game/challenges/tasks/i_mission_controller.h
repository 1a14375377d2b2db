#pragma once

#include "core/event.h"
#include "game/app/i_gs_initialize.h"
#include "game/challenges/model/daily_challenges.h"
#include "game/challenges/model/task.h"

namespace corvane::challenges {

/// The player's daily and general tasks. The held records change in place and are handed to every listener, so all
/// screens read one state. An operation returns at once; its result comes as an event, and its error as a notice.
class IMissionController : public app::IGSInitialize {
 public:
  /// Fetches both kinds. With `useCache`, what is held is announced first.
  virtual void GetTasks(bool useCache) = 0;
  virtual void GetDailyTasks() = 0;
  /// Announces the held general tasks first.
  virtual void GetGeneralTasks() = 0;

  virtual void CollectTask(int taskId) = 0;
  /// `id` is the reward's threshold.
  virtual void CollectProgressRewards(int id) = 0;
  /// Completes a daily task for sparks, unless the wallet falls short.
  virtual void AutoCompleteTask(int taskId) = 0;

  virtual int CollectibleDailyTasks() const = 0;
  virtual int CollectibleTaskRewards() const = 0;
  virtual int IncompleteDailies() const = 0;
  virtual int CollectibleGeneralTasks() const = 0;
  /// Today's days of daily challenges that hold a complete challenge not yet collected; each counts once.
  virtual int CollectibleDailyChallenges() const = 0;

  virtual MissionDossier GetMissionDossier(const Task& task) const = 0;

  /// With the task's id, or the threshold of a progress reward.
  Event<int> OnTaskRewardsReceived;
  /// Delivered or changed. Never raised without details.
  Event<const Shared<TasksDetails>&> OnDailyTasksReceived;
  /// A fetch of the daily tasks failed, and the player was told; what `OnDailyTasksReceived` last brought stands.
  Event<> OnDailyTasksFailed;
  Event<const TaskCollection&> OnGeneralTasksReceived;
  /// With the task's id. `OnDailyTasksReceived` does not follow.
  Event<int> OnAutoCompleteReceived;
  /// A daily challenge's stars rose.
  Event<const std::vector<Shared<DailyChallenges>>&> OnChallengeReceived;
};

}  // namespace corvane::challenges
