/*
 * Names the fields of a day of challenges, of the challenges within it, and of the separately
 * synced challenge document. The day and the synced document also take in the fields of the sync
 * base; a nested challenge has none.
 */
#include "game/challenges/model/daily_challenges.h"

#include "core/fields.h"

namespace corvane::challenges {

void Challenge::Describe(Fields<Challenge>& f) {
  f("challengeId", &Challenge::ChallengeId);
  f("imageId", &Challenge::ImageId);
  f("title", &Challenge::Title);
  f("description", &Challenge::Description);
  f("subline", &Challenge::Subline);
  f("currStars", &Challenge::CurrStars);
  f("battleType", &Challenge::BattleType);
  f("pibsID", &Challenge::PibsID);
  f("rewards", &Challenge::Rewards);
  f("isComplete", &Challenge::IsComplete);
  f("isCollected", &Challenge::IsCollected);
  // Binds the raw float, so the fraction stays in the data and is lost only when EnemyPower() is
  // read.
  f("enemyPower", &Challenge::_enemyPower);
}

void DailyChallenges::Describe(Fields<DailyChallenges>& f) {
  f.Base<data::ISyncType>();
  // This key ends in "ID", while the two challenge records use "challengeId"; they are different
  // strings and must stay so.
  f("challengeID", &DailyChallenges::ChallengeID);
  f("date", &DailyChallenges::Date);
  f("dayOfWeek", &DailyChallenges::DayOfWeek);
  f("challenges", &DailyChallenges::Challenges);
  f("isCurrentDate", &DailyChallenges::IsCurrentDate);
  f("secondsUntilReset", &DailyChallenges::SecondsUntilReset);
  f("currDate", &DailyChallenges::CurrDate);
}

void SyncedChallenge::Describe(Fields<SyncedChallenge>& f) {
  f.Base<data::ISyncType>();
  f("challengeId", &SyncedChallenge::ChallengeId);
  f("enemyPower", &SyncedChallenge::_enemyPower);
}

}  // namespace corvane::challenges
