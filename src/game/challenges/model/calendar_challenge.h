#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/data/model/sync_type.h"
#include "game/items/model/reward.h"
#include "game/quests/model/restriction.h"

namespace corvane::challenges {

/// A document of "CalendarChallenges": a ladder of stages that is open on certain days.
struct CalendarChallenge : data::ISyncType {
  std::int64_t CalendarChallengeId = 0;
  std::vector<std::int64_t> StageChallengeIDs;
  std::vector<Shared<quests::RestrictionData>> Requirements;
  std::string ImageID;
  std::string LocaId;
  std::string EventId;  ///< Empty for a regular challenge.

  /// The picture of one stage (from 0): the ladder's place with that stage's line-up, "Sheet[name]" becoming
  /// "Sheet[name_N]" with N counted from 1. Empty when the ladder has no picture.
  std::string StageImageID(int stage) const;

  static void Describe(Fields<CalendarChallenge>& f);
};

/// The player's progress in one calendar challenge. The lists go by stage, from 0.
struct CalendarChallengeStatus {
  std::int64_t CalendarChallengeId = 0;
  std::int64_t HighestUnlockedStage = 0;
  std::vector<int> StarsAwarded;
  std::vector<int> EnemyPower;

  static void Describe(Fields<CalendarChallengeStatus>& f);
};

struct UpcomingCalendar {
  std::int64_t Date = 0;  ///< yyyyMMdd
  std::vector<std::int64_t> CalendarChallengeIDs;

  static void Describe(Fields<UpcomingCalendar>& f);
};

struct CalendarChallengeDetails {
  std::vector<challenges::CalendarChallengeStatus> CalendarChallengeStatus;
  std::vector<challenges::UpcomingCalendar> UpcomingCalendar;  ///< Today first.
  std::int64_t DateChecked = 0;                                ///< The backend's day, yyyyMMdd.

  static void Describe(Fields<CalendarChallengeDetails>& f);
};

/// Opens the challenges screen on one card.
struct ViewChallenge {
  std::int64_t CalendarId = 0;
  int Stage = 0;
  std::vector<Shared<items::Reward>> Rewards;
};

struct ChallengeViewRefreshSignal {};

}  // namespace corvane::challenges
