/*
 * Maps a progress report to its fields by key, for `ApplyObjective` to write into the quest that
 * it names.
 */
#include "game/quests/model/quest_modified_payload.h"

#include "core/fields.h"

namespace corvane::quests {

void QuestModifiedPayload::Describe(Fields<QuestModifiedPayload>& f) {
  f("questID", &QuestModifiedPayload::QuestId);
  f("questLineID", &QuestModifiedPayload::QuestLineId);
  f("progress", &QuestModifiedPayload::Progress);
  // The key ends in "Complete", the field in "Completed".
  f("isObjectiveComplete", &QuestModifiedPayload::IsObjectiveCompleted);
  f("isQuestComplete", &QuestModifiedPayload::IsQuestComplete);
}

}  // namespace corvane::quests
