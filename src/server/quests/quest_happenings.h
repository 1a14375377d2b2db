#pragma once

#include "game/quests/model/difficulty.h"

namespace corvane::server {

class Player;

/// Raised for each win of a quest's battle, fought or automatic.
struct QuestWon {
  Player& Who;
  quests::Difficulty Difficulty;
  int QuestLineId;
  int QuestId;
  /// This win has completed the quest.
  bool IsFirstWin;
};

}  // namespace corvane::server
