/*
 * Binds the star reports of quest, daily challenge and calendar challenge battles to their wire
 * fields. Each record first takes in the shared "stars" count through the base, then adds its own
 * fields.
 */
#include "game/quests/model/stars_awarded.h"

#include "core/fields.h"

namespace corvane::quests {

void QuestStarsAwarded::Describe(Fields<QuestStarsAwarded>& f) {
  f.Base<IStarsAwarded>();
  f("questLineID", &QuestStarsAwarded::QuestLineID);
  f("questID", &QuestStarsAwarded::QuestID);
  f("level", &QuestStarsAwarded::Level);
}

void ChallengeStarsAwarded::Describe(Fields<ChallengeStarsAwarded>& f) {
  f.Base<IStarsAwarded>();
  f("challengeID", &ChallengeStarsAwarded::ChallengeID);
}

void CalendarChallengeStarsAwarded::Describe(Fields<CalendarChallengeStarsAwarded>& f) {
  f.Base<IStarsAwarded>();
  f("calendarChallengeID", &CalendarChallengeStarsAwarded::ChallengeID);
  // Stars() takes the largest of this count, the previous one and the base's "stars": 2, 1 and 0
  // give 2, so a count left at 0 doesn't lower the result.
  f("currentStarsAwarded", &CalendarChallengeStarsAwarded::CurrentStars);
  f("nextStageUnlockable", &CalendarChallengeStarsAwarded::NextStageUnlockable);
  f("previousStarsAwarded", &CalendarChallengeStarsAwarded::PreviousStars);
  f("stageIndex", &CalendarChallengeStarsAwarded::StageIndex);
}

void IStarsAwarded::Describe(Fields<IStarsAwarded>& f) {
  f("stars", &IStarsAwarded::SentStars);
}

}  // namespace corvane::quests
