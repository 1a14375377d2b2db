#pragma once

#include <variant>

#include "game/challenges/model/position.h"
#include "game/quests/model/difficulty.h"

namespace corvane::battle {

/// Who fights whom in the current battle.
struct ChallengeData {
  struct QuestChallengePayload {
    int ChallengeId = 0;
    int QuestLineId = 0;
    int QuestId = 0;
    int RequirementIndex = 0;
    quests::Difficulty Difficulty = quests::Difficulty::Easy;
  };

  struct CalendarChallengePayload {
    int ChallengeId = 0;
    int CalendarId = 0;
    int Stage = 0;
  };

  struct DailyChallengePayload {
    int ChallengeId = 0;
  };

  /// The description of a challenge that is being accepted.
  using IPayload = std::variant<QuestChallengePayload, CalendarChallengePayload, DailyChallengePayload>;

  challenges::Position Attacker;
  challenges::Position Defender;
  /// The defender is a squad kept by the backend, not another player.
  bool IsPIBS = false;
  bool IsReplay = false;
  bool IsTutorial = false;
};

}  // namespace corvane::battle
