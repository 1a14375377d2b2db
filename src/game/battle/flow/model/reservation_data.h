#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::battle {

/// A battle that the backend has reserved and the player has yet to confirm. Held as `Shared<ReservationData>`.
struct ReservationData {
  static void Describe(Fields<ReservationData>& f);

  std::string ReservationID;
  bool OpponentRankChanged = false;
  /// In Unix milliseconds.
  std::int64_t ExpireAt = 0;

  // The rest is not on the wire: whoever accepts a challenge fills it in. An arena battle has none of it.
  std::optional<int> ChallengeId;
  std::optional<int> CalendarId;
  std::optional<bool> ChallengeWonPreviously;
  std::optional<bool> IsQuestChallenge;
  std::optional<bool> IsCalendarChallenge;
  /// The drop counter of the calendar challenge's stage.
  std::string CalendarChallengeTable;
  std::optional<int> QuestLineId;
  std::optional<int> QuestId;
  std::optional<int> PreviousStars;
  /// The placement requirements of a calendar challenge: one set of item ids each.
  std::vector<std::set<int>> RestrictionData;
};

}  // namespace corvane::battle
