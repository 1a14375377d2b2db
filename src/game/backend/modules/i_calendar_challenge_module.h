/*
 * Abstract contract for accepting, winning, listing and unlocking calendar challenges. All of it
 * is awaitable, so results come back as the returned answer and not through callbacks.
 */
#pragma once

#include <cstdint>

#include "game/backend/result.h"
#include "game/battle/flow/model/battle_responses.h"
#include "game/challenges/model/calendar_responses.h"
#include "game/challenges/model/task_responses.h"

namespace corvane::backend {

/// The calendar challenges.
class IGS_CalendarChallengeModule {
 public:
  virtual ~IGS_CalendarChallengeModule() = default;

  // The challenge id is 64 bits wide here but an int in the other calls that take one.
  virtual Answer<battle::AcceptChallengeResponse> AcceptChallenge(std::int64_t challengeId, int calendarId,
                                                                  int stage) = 0;
  virtual Answer<challenges::AutoWinResponse> AutoWin(int challengeId, int calendarId, int stage, int amount) = 0;
  virtual Answer<challenges::GetCalendarChallengesResponse> GetCalendarChallenges() = 0;
  virtual Answer<challenges::UnlockCalendarChallengeStage> UnlockChallengeStage(int challengeId) = 0;
};

}  // namespace corvane::backend
