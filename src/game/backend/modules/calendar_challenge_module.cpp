/*
 * Sends the calendar-challenge events and hands back an Answer for each; there are no callback
 * forms here. Accepting and auto-winning a challenge both place the calendar and stage in a nested
 * object, built by one helper so that the two events stay alike.
 */
#include "game/backend/modules/calendar_challenge_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

// StageDetails(7, 2) gives an object with "calendarChallengeID" 7 and "stageIndex" 2.
JsonObject StageDetails(int calendarId, int stage) {
  return {{"calendarChallengeID", calendarId}, {"stageIndex", stage}};
}

}  // namespace

// The challenge's own id stays at the top level, and the calendar's id goes into the nested
// details.
Answer<battle::AcceptChallengeResponse> BackendController_CalendarChallenge::AcceptChallenge(std::int64_t challengeId,
                                                                                             int calendarId,
                                                                                             int stage) {
  return _backend.SendRequestAsync<battle::AcceptChallengeResponse>(
      Request::LogEvent("ACCEPT_CHALLENGE",
                        {{"challengeID", challengeId}, {"calendarChallengeDetails", StageDetails(calendarId, stage)}}));
}

// The amount sits beside the challenge id, outside the stage details.
Answer<challenges::AutoWinResponse> BackendController_CalendarChallenge::AutoWin(int challengeId, int calendarId,
                                                                                 int stage, int amount) {
  return _backend.SendRequestAsync<challenges::AutoWinResponse>(
      Request::LogEvent("AUTO_WIN", {{"amount", amount},
                                     {"challengeID", challengeId},
                                     {"calendarChallengeDetails", StageDetails(calendarId, stage)}}));
}

Answer<challenges::GetCalendarChallengesResponse> BackendController_CalendarChallenge::GetCalendarChallenges() {
  return _backend.SendRequestAsync<challenges::GetCalendarChallengesResponse>(
      Request::LogEvent("GET_CALENDAR_CHALLENGES"));
}

// The argument goes out as "calendarChallengeID", the key that StageDetails fills from calendarId,
// and no stage is sent with it.
Answer<challenges::UnlockCalendarChallengeStage> BackendController_CalendarChallenge::UnlockChallengeStage(
    int challengeId) {
  return _backend.SendRequestAsync<challenges::UnlockCalendarChallengeStage>(
      Request::LogEvent("UNLOCK_CALENDAR_CHALLENGE_STAGE", {{"calendarChallengeID", challengeId}}));
}

}  // namespace corvane::backend
