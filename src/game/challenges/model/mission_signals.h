#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"

namespace corvane::challenges {

/// Fired for every answer that carries progress, before its transaction is applied.
struct MissionProgressChangedSignal {
  std::vector<TaskModifiedPayload> DailyTaskUpdated;
  std::vector<TaskModifiedPayload> GeneralTaskUpdated;
  std::vector<quests::QuestModifiedPayload> QuestObjectiveUpdated;
  Shared<quests::QuestStarsAwarded> QuestStarsAwarded;
  Shared<quests::ChallengeStarsAwarded> ChallengeStarsAwarded;

  /// None for an answer without any of these members.
  static std::optional<MissionProgressChangedSignal> Of(const backend::GSResponse& response);
};

/// The payload of the push "CHALLENGE_COMPLETE".
struct QuestCompletedMessage {
  struct Details {
    int QuestLineID = 0;
    int QuestID = 0;
    int RequirementIndex = 0;

    static void Describe(Fields<Details>& f);
  };

  std::int64_t ChallengeID = 0;
  std::optional<Details> QuestDetails;  ///< Only for the challenge of a quest.

  static void Describe(Fields<QuestCompletedMessage>& f);
};

}  // namespace corvane::challenges
