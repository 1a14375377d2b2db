/*
 * Holds a day's challenges and the synced record of a single challenge. Both challenge types store
 * enemy power as a float and hand it out as a whole number through an accessor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/fields_fwd.h"
#include "core/numbers.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/reward.h"

namespace corvane::challenges {

struct Challenge {
  int ChallengeId = 0;
  int ImageId = 0;
  int Title = 0;
  int Description = 0;
  int Subline = 0;
  int CurrStars = 0;
  std::string BattleType;
  std::string PibsID;
  std::vector<Shared<items::Reward>> Rewards;
  bool IsComplete = false;
  bool IsCollected = false;
  float _enemyPower = 0;

  // Cuts the fraction off instead of rounding: a stored 1250.9 reads as 1250.
  int EnemyPower() const { return TruncateToInt(_enemyPower); }

  static void Describe(Fields<Challenge>& f);
};

/// One day of daily challenges.
struct DailyChallenges : data::ISyncType {
  int ChallengeID = 0;
  int Date = 0;
  int DayOfWeek = 0;
  std::vector<Shared<Challenge>> Challenges;
  // This and the next two members tell "not given" from a real value: no value here is not the
  // same as false, nor is a missing countdown the same as 0 seconds.
  std::optional<bool> IsCurrentDate;
  std::optional<std::int64_t> SecondsUntilReset;
  std::optional<Instant> CurrDate;

  static void Describe(Fields<DailyChallenges>& f);
};

/// A document of "Challenges".
struct SyncedChallenge : data::ISyncType {
  int ChallengeId = 0;
  float _enemyPower = 0;

  int EnemyPower() const { return TruncateToInt(_enemyPower); }

  static void Describe(Fields<SyncedChallenge>& f);
};

}  // namespace corvane::challenges
