/*
 * Turns each quest action into a named event and sends it through the `_backend` of the request
 * module. Methods differ in the event name, the keys of its data and the response type that they
 * ask for. `AcceptChallenge` and `AutoWin` share `QuestDetails` to say which requirement is meant;
 * the others put their ids straight into the data. Nothing is kept between calls and no argument
 * is checked here, so ids and difficulties go out as given.
 */
#include "game/quests/backend_quest_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::quests {
namespace {

// Builds the nested object that goes out under "questDetails". Its keys are matched as text, so a
// renamed key still compiles but changes the message.
JsonObject QuestDetails(int questLineId, int questId, int requirementIndex) {
  return {{"questLineID", questLineId}, {"questID", questId}, {"requirementIndex", requirementIndex}};
}

}  // namespace

backend::Answer<battle::AcceptChallengeResponse> BackendQuestModule::AcceptChallenge(int challengeId, int questLineId,
                                                                                     int questId, int requirementIndex,
                                                                                     int difficulty) {
  // The difficulty stands beside "questDetails" here, not inside it as in `AutoWin`.
  return _backend.SendRequestAsync<battle::AcceptChallengeResponse>(
      Request::LogEvent("ACCEPT_CHALLENGE", {{"challengeID", challengeId},
                                             {"questDetails", QuestDetails(questLineId, questId, requirementIndex)},
                                             {"diffLevel", difficulty}}));
}

backend::Answer<challenges::AutoWinResponse> BackendQuestModule::AutoWin(int challengeId, int questLineId, int questId,
                                                                         int requirementIndex, int difficulty,
                                                                         int amount) {
  // This event carries the difficulty inside "questDetails", so the shared object is copied to a
  // local and extended before it is sent. The amount and the challenge id stay outside it.
  JsonObject details = QuestDetails(questLineId, questId, requirementIndex);
  details["diffLevel"] = difficulty;
  return _backend.SendRequestAsync<challenges::AutoWinResponse>(
      Request::LogEvent("AUTO_WIN", {{"amount", amount}, {"challengeID", challengeId}, {"questDetails", details}}));
}

// The difficulty is passed on unchanged, so the -1 for all difficulties reaches the backend as -1
// and is not expanded into several requests.
backend::Answer<GetQuestLinesResponse> BackendQuestModule::GetQuestLines(int difficulty, const std::string& filter) {
  return _backend.SendRequestAsync<GetQuestLinesResponse>(
      Request::LogEvent("GET_QUESTLINES", {{"filter", filter}, {"diffLevel", difficulty}}));
}

backend::Answer<JoinQuestLineResponse> BackendQuestModule::JoinQuestLine(int questLineId, int difficulty) {
  return _backend.SendRequestAsync<JoinQuestLineResponse>(
      Request::LogEvent("JOIN_QUESTLINE", {{"questLineID", questLineId}, {"diffLevel", difficulty}}));
}

backend::Answer<CloseQuestResponse> BackendQuestModule::CloseQuest(int questLineId, int questId, int difficulty) {
  return _backend.SendRequestAsync<CloseQuestResponse>(Request::LogEvent(
      "CLOSE_QUEST", {{"questLineID", questLineId}, {"questID", questId}, {"diffLevel", difficulty}}));
}

backend::Answer<UnlockQuestResponse> BackendQuestModule::UnlockQuest(int questLineId, int questId, int difficulty) {
  return _backend.SendRequestAsync<UnlockQuestResponse>(Request::LogEvent(
      "UNLOCK_QUEST", {{"questLineID", questLineId}, {"questID", questId}, {"diffLevel", difficulty}}));
}

// The id travels under the key "index", not "questLineID" as in the other events.
backend::Answer<CollectQuestLinesRewardResponse> BackendQuestModule::CollectQuestLineReward(int id, int difficulty) {
  return _backend.SendRequestAsync<CollectQuestLinesRewardResponse>(
      Request::LogEvent("COLLECT_QL_REWARDS", {{"index", id}, {"diffLevel", difficulty}}));
}

}  // namespace corvane::quests
