/*
 * Abstract contract of the login calendar: the rewards can be read with callbacks or awaited,
 * while collecting one reports through callbacks only.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/backend/result.h"
#include "game/challenges/model/calendar_responses.h"

namespace corvane::backend {

/// The login calendar.
class IGS_CalendarModule {
 public:
  virtual ~IGS_CalendarModule() = default;

  virtual void GetCalendarRewards(OnSuccess<challenges::GetCalendarRewardsResponse> onSuccess, OnError onError) = 0;
  virtual Answer<challenges::GetCalendarRewardsResponse> GetCalendarRewards() = 0;
  // Index and type go together; the implementation sends them as "rewardIndex" and "rewardType".
  virtual void CollectCalendarReward(std::int64_t rewardIndex, const std::string& rewardType,
                                     OnSuccess<challenges::CollectCalendarRewardResponse> onSuccess,
                                     OnError onError) = 0;
};

}  // namespace corvane::backend
