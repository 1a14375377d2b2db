#pragma once

#include <string>
#include <vector>

#include "core/shared.h"
#include "game/items/model/reward.h"

namespace corvane::challenges {

/// One stage of a calendar challenge, with the player's progress.
struct ChallengeStageCardData {
  int ChallengeId = 0;
  /// From 0.
  int Stage = 0;
  int Stars = 0;
  bool Unlocked = false;
  std::vector<Shared<items::Reward>> Rewards;
};

/// A calendar challenge on one day.
struct ChallengeCardData {
  enum class CardState { Closed, Open, Future };

  int CalendarId = 0;
  CardState State = CardState::Closed;
  std::string NameTerm;
  /// The drop counter that its stages spend.
  std::string Table;
  std::vector<Shared<ChallengeStageCardData>> Stages;
};

}  // namespace corvane::challenges
