/*
 * Declares the backend's replies to task requests, all built on the common response. The reply
 * with the task lists has room for the daily details and the general tasks, and either can be
 * absent.
 */
#pragma once

#include <optional>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/challenges/model/task.h"

namespace corvane::challenges {

struct AutoWinResponse : backend::GSResponse {};

struct GetTasksResponse : backend::GSResponse {
  Shared<TasksDetails> TaskDetails;
  // Being optional, it keeps a reply without general tasks apart from one with an empty
  // collection.
  std::optional<TaskCollection> GeneralTasks;

  static void Describe(Fields<GetTasksResponse>& f);
};

struct AutocompleteDailyTaskResponse : backend::GSResponse {
  int TaskId = 0;

  static void Describe(Fields<AutocompleteDailyTaskResponse>& f);
};

struct CollectDailyTaskRewardsResponse : backend::GSResponse {
  int TaskId = 0;

  static void Describe(Fields<CollectDailyTaskRewardsResponse>& f);
};

struct CollectDailyRewardsResponse : backend::GSResponse {
  int RewardIndex = 0;

  static void Describe(Fields<CollectDailyRewardsResponse>& f);
};

}  // namespace corvane::challenges
