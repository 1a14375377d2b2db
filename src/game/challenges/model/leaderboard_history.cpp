/*
 * Names the fields of a player's leaderboard state, with its frozen details and rank changes as
 * nested records.
 */
#include "game/challenges/model/leaderboard_history.h"

#include "core/fields.h"

namespace corvane::challenges {

void FrozenDetails::Describe(Fields<FrozenDetails>& f) {
  f("rank", &FrozenDetails::Rank);
  f("startDate", &FrozenDetails::StartDate);
  f("endDate", &FrozenDetails::EndDate);
}

void RankChange::Describe(Fields<RankChange>& f) {
  f("logDate", &RankChange::LogDate);
  f("rank", &RankChange::Rank);
}

void ArenaLeaderboard::Describe(Fields<ArenaLeaderboard>& f) {
  f("claimedDailyBonus", &ArenaLeaderboard::ClaimedDailyBonus);
  f("isFrozen", &ArenaLeaderboard::IsFrozen);
  // A separate field from the flag above, so a set flag does not guarantee that details are
  // present; check both.
  f("frozenDetails", &ArenaLeaderboard::FrozenDetails);
  f("rankChanges", &ArenaLeaderboard::RankChanges);
}

}  // namespace corvane::challenges
