/*
 * Maps the quest responses to their fields by key. Each `Describe` takes in the fields of
 * `GSResponse` first and then adds its own, so what all responses share is described in one place.
 */
#include "game/quests/model/quest_responses.h"

#include "core/fields.h"

namespace corvane::quests {

void GetQuestLinesResponse::Describe(Fields<GetQuestLinesResponse>& f) {
  f.Base<backend::GSResponse>();
  f("questLines", &GetQuestLinesResponse::QuestLines);
  f("difficultyProgress", &GetQuestLinesResponse::DifficultyProgress);
}

void JoinQuestLineResponse::Describe(Fields<JoinQuestLineResponse>& f) {
  f.Base<backend::GSResponse>();
  // Whether the join took place; the line itself comes separately under the next key.
  f("questLineJoined", &JoinQuestLineResponse::IsJoined);
  f("questLineAdded", &JoinQuestLineResponse::QuestLineAdded);
}

void UnlockQuestResponse::Describe(Fields<UnlockQuestResponse>& f) {
  f.Base<backend::GSResponse>();
  f("newQuestDetails", &UnlockQuestResponse::NewQuestDetails);
}

void CloseQuestResponse::Describe(Fields<CloseQuestResponse>& f) {
  f.Base<backend::GSResponse>();
  // Tells which quest follows the closed one, by id and by index.
  f("activeQuestId", &CloseQuestResponse::ActiveQuestId);
  f("currentIndex", &CloseQuestResponse::CurrentIndex);
}

}  // namespace corvane::quests
