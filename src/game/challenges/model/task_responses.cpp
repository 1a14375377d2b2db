/*
 * Binds the replies to task requests to their field names, on top of the fields common to backend
 * responses. The replies about a single task name it by id, while the one for the day's progress
 * rewards carries an index instead, which must not be taken for a task id.
 */
#include "game/challenges/model/task_responses.h"

#include "core/fields.h"

namespace corvane::challenges {

void GetTasksResponse::Describe(Fields<GetTasksResponse>& f) {
  f.Base<backend::GSResponse>();
  f("taskDetails", &GetTasksResponse::TaskDetails);
  f("generalTasks", &GetTasksResponse::GeneralTasks);
}

void AutocompleteDailyTaskResponse::Describe(Fields<AutocompleteDailyTaskResponse>& f) {
  f.Base<backend::GSResponse>();
  f("taskID", &AutocompleteDailyTaskResponse::TaskId);
}

void CollectDailyTaskRewardsResponse::Describe(Fields<CollectDailyTaskRewardsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("taskID", &CollectDailyTaskRewardsResponse::TaskId);
}

void CollectDailyRewardsResponse::Describe(Fields<CollectDailyRewardsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("rewardIndex", &CollectDailyRewardsResponse::RewardIndex);
}

}  // namespace corvane::challenges
