#pragma once

#include <optional>
#include <string_view>

#include "core/event.h"
#include "game/app/i_gs_initialize.h"
#include "game/challenges/model/calendar_responses.h"
#include "game/challenges/model/calendar_rewards.h"

namespace corvane::challenges {

/// The name of its feature gate.
inline constexpr std::string_view CalendarFeature = "calendar";

/// The login calendar: a reward for each day of the month on which the player comes back, and a second with the pass.
class ICalendarController : public app::IGSInitialize {
 public:
  /// The month of the last fetch; it has no days before the first.
  virtual const CalendarRewards::CalendarRewardsMonth& CurrentMonth() const = 0;
  virtual const std::optional<backend::BattlePassDetails>& GetCurrentBattlePassDetails() const = 0;
  virtual bool HasBattlePass() const = 0;
  virtual int CollectableRewardsCount() const = 0;
  virtual int DaysLoggedIn() const = 0;

  /// By the date in UTC, for this player on this device.
  virtual bool CalendarViewedToday() const = 0;
  virtual void SetCalendarViewedDate() = 0;

  virtual void GetCalendarRewards() = 0;
  /// `rewardType` is one of `CalendarTracks`. Only a success is announced.
  virtual void CollectCalendarReward(int rewardIndex, std::string_view rewardType) = 0;

  Event<> OnGetCalendarRewardsReceived;
  Event<const CollectedCalendarReward&> OnCollectCalendarRewardReceived;
};

}  // namespace corvane::challenges
