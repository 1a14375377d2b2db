#pragma once

#include "core/fields_fwd.h"

namespace corvane::quests {

/// The progress of a quest's objective, as a response reports it.
struct QuestModifiedPayload {
  static void Describe(Fields<QuestModifiedPayload>& f);

  int QuestId = 0;
  int QuestLineId = 0;
  int Progress = 0;
  bool IsObjectiveCompleted = false;
  bool IsQuestComplete = false;
};

}  // namespace corvane::quests
