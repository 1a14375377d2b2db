/*
 * Holds the answers about the login calendar and the calendar challenges, each adding its own
 * payload to the response base.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/battle_pass_details.h"
#include "game/backend/model/gs_response.h"
#include "game/challenges/model/calendar_challenge.h"
#include "game/challenges/model/calendar_rewards.h"

namespace corvane::challenges {

struct GetCalendarRewardsResponse : backend::GSResponse {
  std::vector<backend::BattlePassDetails> PassDetails;
  Shared<challenges::CalendarRewards> CalendarRewards;

  static void Describe(Fields<GetCalendarRewardsResponse>& f);
};

struct CollectCalendarRewardResponse : backend::GSResponse {
  std::string ErrorMessage;

  static void Describe(Fields<CollectCalendarRewardResponse>& f);
};

struct GetCalendarChallengesResponse : backend::GSResponse {
  // The full state: the statuses, the upcoming days and the day checked. It is null until filled,
  // so test it before reading.
  Shared<CalendarChallengeDetails> Details;

  static void Describe(Fields<GetCalendarChallengesResponse>& f);
};

struct UnlockCalendarChallengeStage : backend::GSResponse {
  // One challenge's status without the calendar around it. Having no value is distinct from a
  // status whose numbers are all zero.
  std::optional<CalendarChallengeStatus> Details;

  static void Describe(Fields<UnlockCalendarChallengeStage>& f);
};

}  // namespace corvane::challenges
