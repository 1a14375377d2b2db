/*
 * Abstract contract for tasks, their rewards, drop counters and automatic wins. Most calls report
 * through callbacks; reading the tasks also has an awaitable form, and the automatic win has only
 * that one.
 */
#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/challenges/model/task_responses.h"
#include "game/crafting/model/costs.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/item_responses.h"

namespace corvane::backend {

/// Tasks, drop counters and automatic wins.
class IGS_MissionModule {
 public:
  virtual ~IGS_MissionModule() = default;

  /// A blank table sends nothing and calls neither callback.
  virtual void RefreshDropLimit(items::TransactionRequestPermission, const crafting::Costs& cost,
                                const std::string& table, OnSuccess<items::ResetDropCounterResponse> onSuccess,
                                OnError onError) = 0;
  // Both forms ask for daily and general tasks in one request, by sending the type "both".
  virtual void GetTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) = 0;
  virtual Answer<challenges::GetTasksResponse> GetTasks() = 0;
  virtual void GetDailyTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) = 0;
  virtual void GetGeneralTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) = 0;
  // The permission has no name and is not sent; its place in the signature makes the caller
  // produce one before the call compiles.
  virtual void AutoCompleteMission(items::TransactionRequestPermission, int missionId,
                                   OnSuccess<challenges::AutocompleteDailyTaskResponse> onSuccess, OnError onError) = 0;
  virtual void CollectDailyTaskReward(int missionId, OnSuccess<challenges::CollectDailyTaskRewardsResponse> onSuccess,
                                      OnError onError) = 0;
  // The id goes out as a reward index, not as a task id.
  virtual void CollectProgressionRewards(int id, OnSuccess<challenges::CollectDailyRewardsResponse> onSuccess,
                                         OnError onError) = 0;
  virtual Answer<challenges::AutoWinResponse> AutoWin(int challengeId, int amount) = 0;
};

}  // namespace corvane::backend
