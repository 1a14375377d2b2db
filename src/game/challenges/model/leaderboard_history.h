#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/ordered_map.h"

namespace corvane::challenges {

struct FrozenDetails {
  static void Describe(Fields<FrozenDetails>& f);

  std::optional<int> Rank;
  std::optional<std::int64_t> StartDate;
  std::optional<std::int64_t> EndDate;
};

struct RankChange {
  static void Describe(Fields<RankChange>& f);

  std::optional<std::int64_t> LogDate;
  std::optional<int> Rank;
};

/// The player's own state on one leaderboard.
struct ArenaLeaderboard {
  static void Describe(Fields<ArenaLeaderboard>& f);

  std::int64_t ClaimedDailyBonus = 0;
  bool IsFrozen = false;
  std::optional<challenges::FrozenDetails> FrozenDetails;
  /// Oldest first.
  std::vector<RankChange> RankChanges;
};

/// Leaderboard short code to the player's state on it. It starts with an empty entry for the arena.
class LeaderboardHistory : public OrderedMap<std::string, ArenaLeaderboard> {
 public:
  static constexpr const char* DefaultArena = "arenaLeaderboard";

  LeaderboardHistory() { emplace(DefaultArena, {}); }

  /// Null if the entry was removed.
  const challenges::ArenaLeaderboard* ArenaLeaderboard() const { return Find(DefaultArena); }
};

}  // namespace corvane::challenges
