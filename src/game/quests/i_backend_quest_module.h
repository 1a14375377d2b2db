/*
 * Sets the contract between quest code and the backend: each call names its target by plain ids
 * and returns an `Answer` for one response type. Keeping it abstract lets callers do without the
 * sending class.
 */
#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/challenges/model/task_responses.h"
#include "game/quests/model/quest_responses.h"

namespace corvane::quests {

/// The events of the quest lines. A difficulty is the number of a `Difficulty`.
class IBackendQuestModule {
 public:
  // Virtual, so that an implementation can be destroyed through a pointer to this interface.
  virtual ~IBackendQuestModule() = default;

  // The requirement index picks one requirement of the quest, since a quest can list several.
  virtual backend::Answer<battle::AcceptChallengeResponse> AcceptChallenge(int challengeId, int questLineId,
                                                                           int questId, int requirementIndex,
                                                                           int difficulty) = 0;
  // Takes what `AcceptChallenge` takes, then the amount as the last argument.
  virtual backend::Answer<challenges::AutoWinResponse> AutoWin(int challengeId, int questLineId, int questId,
                                                               int requirementIndex, int difficulty, int amount) = 0;
  /// The difficulty -1 asks for all of them.
  virtual backend::Answer<GetQuestLinesResponse> GetQuestLines(int difficulty, const std::string& filter) = 0;
  virtual backend::Answer<JoinQuestLineResponse> JoinQuestLine(int questLineId, int difficulty) = 0;
  virtual backend::Answer<CloseQuestResponse> CloseQuest(int questLineId, int questId, int difficulty) = 0;
  virtual backend::Answer<UnlockQuestResponse> UnlockQuest(int questLineId, int questId, int difficulty) = 0;
  // Takes a single id and no quest id; the implementation sends it as "index".
  virtual backend::Answer<CollectQuestLinesRewardResponse> CollectQuestLineReward(int id, int difficulty) = 0;
};

}  // namespace corvane::quests
