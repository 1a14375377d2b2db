#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/clock.h"
#include "core/fields_fwd.h"
#include "game/social/model/team.h"

namespace corvane::battle {

struct PlayerSummary {
  static void Describe(Fields<PlayerSummary>& f);

  std::string PlayerID;
  std::string Name;
  int Level = 0;
  int RankBefore = 0;
  std::optional<social::Team> Team;
  /// The average star rating.
  float Average = 0;

  std::string NameWithoutNumber() const;
};

/// One entry of the arena's list of past battles.
struct BattleSummary {
  static void Describe(Fields<BattleSummary>& f);

  std::string BattleID;
  /// The leaderboard that the battle counted for.
  std::string LbShortCode;
  std::string WinningPlayerID;
  std::int64_t CreatedAtTimestamp = 0;
  PlayerSummary Attacker;
  PlayerSummary Defender;

  /// In the device's time zone, ready to be formatted.
  Instant CreatedAt(const Clock& clock) const;
};

}  // namespace corvane::battle
