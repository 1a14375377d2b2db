#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "game/backend/model/gs_balance.h"
#include "game/social/model/team.h"

namespace corvane::backend {

/// The summary of the account's character on one server instance.
struct CharacterOverview {
  static void Describe(Fields<CharacterOverview>& f);

  std::string DisplayName;
  int Rank = 0;
  float AvgStarRating = 0;
  int PilotId = 0;
  int GuardId = 0;
  std::optional<social::Team> Team;
  std::int64_t PlayerLevel = 0;
  int MaxLevel = 0;
  int NextLevelRequiredXp = 0;
  std::optional<GSBalance> Balances;
  /// Within a `PlayerAccount`, the key that the overview stands under.
  std::string Instance;
};

}  // namespace corvane::backend
