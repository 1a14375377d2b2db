/*
 * Binds one task's progress report to its field names, with the end of an objective reported apart
 * from the end of the task.
 */
#include "game/challenges/model/task_modified_payload.h"

#include "core/fields.h"

namespace corvane::challenges {

void TaskModifiedPayload::Describe(Fields<TaskModifiedPayload>& f) {
  f("taskID", &TaskModifiedPayload::TaskId);
  f("progress", &TaskModifiedPayload::Progress);
  f("isObjectiveComplete", &TaskModifiedPayload::IsObjectiveCompleted);
  f("isTaskComplete", &TaskModifiedPayload::IsTaskCompleted);
}

}  // namespace corvane::challenges
