/*
 * Binds the quest line events to the request module, which supplies the constructor and the
 * `_backend` that the methods send through. Callers can work through `IBackendQuestModule` and
 * need not know how a request is made.
 */
#pragma once

#include "game/backend/request_module.h"
#include "game/quests/i_backend_quest_module.h"

namespace corvane::quests {

// Has no fields of its own, so its construction is wholly that of `RequestModule`, through the
// inherited constructors.
class BackendQuestModule final : public backend::RequestModule, public IBackendQuestModule {
 public:
  using RequestModule::RequestModule;

  backend::Answer<battle::AcceptChallengeResponse> AcceptChallenge(int challengeId, int questLineId, int questId,
                                                                   int requirementIndex, int difficulty) override;
  // Six plain integers in a row: swapped arguments compile without a word, so keep to the order of
  // the interface.
  backend::Answer<challenges::AutoWinResponse> AutoWin(int challengeId, int questLineId, int questId,
                                                       int requirementIndex, int difficulty, int amount) override;
  backend::Answer<GetQuestLinesResponse> GetQuestLines(int difficulty, const std::string& filter) override;
  backend::Answer<JoinQuestLineResponse> JoinQuestLine(int questLineId, int difficulty) override;
  backend::Answer<CloseQuestResponse> CloseQuest(int questLineId, int questId, int difficulty) override;
  backend::Answer<UnlockQuestResponse> UnlockQuest(int questLineId, int questId, int difficulty) override;
  backend::Answer<CollectQuestLinesRewardResponse> CollectQuestLineReward(int id, int difficulty) override;
};

}  // namespace corvane::quests
