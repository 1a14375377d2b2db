#pragma once

#include <optional>
#include <string>

#include "core/clock.h"
#include "core/fields_fwd.h"
#include "game/social/model/team.h"

namespace corvane::challenges {

/// One entry of the arena leaderboard; also how either side of any battle is described.
struct Position {
  static void Describe(Fields<Position>& f);

  std::string PlayerId;
  std::string Name;
  /// 1 at the top.
  int Rank = 0;
  std::string Instance;
  std::optional<Instant> When;
  std::string UserName;
  float Average = 0;
  int Pilot = 0;
  int Guard = 0;
  std::optional<social::Team> Team;
  int Level = 0;

  std::string NameWithoutNumber() const;
};

}  // namespace corvane::challenges
