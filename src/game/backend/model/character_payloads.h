#pragma once

#include <cstdint>

#include "core/fields_fwd.h"
#include "game/backend/model/gs_balance.h"

namespace corvane::backend {

/// The level-up that a response may report.
struct CharacterLevelingMessagePayload {
  static void Describe(Fields<CharacterLevelingMessagePayload>& f);

  int NewLevel = 0;
  int NumberOfLevels = 0;
  bool IsLevelCap = false;
  int NextLevelRequiredDeltaXp = 0;
  /// The total experience at which the level after `NewLevel` begins.
  std::int64_t NextLevelRequiredXP = 0;
  GSBalance Rewards;
};

/// The change of experience that is shown with rewards.
struct CharacterXpChangePayload {
  int AddedXpValue = 0;
  int OldXpValue = 0;
  int NewXpValue = 0;
  int OldNextLevelXpValue = 0;
  int NewNextLevelXpValue = 0;
};

struct CharacterLeveledUpSignal {
  int NewLevel = 0;
  /// The total.
  std::int64_t CurrentXp = 0;
  std::int64_t NextLevelRequiredXp = 0;
  int OldLevel = 0;
};

struct CharacterRankChangedSignal {
  int Rank = 0;
};

}  // namespace corvane::backend
