#pragma once

#include "core/fields_fwd.h"

namespace corvane::challenges {

/// The progress of a daily or general task, as a response reports it.
struct TaskModifiedPayload {
  static void Describe(Fields<TaskModifiedPayload>& f);

  int TaskId = 0;
  int Progress = 0;
  bool IsObjectiveCompleted = false;
  bool IsTaskCompleted = false;
};

}  // namespace corvane::challenges
