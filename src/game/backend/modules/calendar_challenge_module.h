/*
 * Declares the calendar-challenge requests behind the IGS_CalendarChallengeModule interface, each
 * returning its result as an Answer.
 */
#pragma once

#include "game/backend/modules/i_calendar_challenge_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_CalendarChallenge final : public RequestModule, public IGS_CalendarChallengeModule {
 public:
  using RequestModule::RequestModule;

  Answer<battle::AcceptChallengeResponse> AcceptChallenge(std::int64_t challengeId, int calendarId, int stage) override;
  // All four arguments are int, so the compiler won't notice if two of them are swapped.
  Answer<challenges::AutoWinResponse> AutoWin(int challengeId, int calendarId, int stage, int amount) override;
  Answer<challenges::GetCalendarChallengesResponse> GetCalendarChallenges() override;
  Answer<challenges::UnlockCalendarChallengeStage> UnlockChallengeStage(int challengeId) override;
};

}  // namespace corvane::backend
