#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/items/model/reward.h"

namespace corvane::challenges {

/// The two tracks, as a collection names them.
namespace CalendarTracks {
inline constexpr std::string_view Basic = "calendar";
inline constexpr std::string_view Pass = "battlePass";
}  // namespace CalendarTracks

/// The type of the calendar's pass among a player's passes.
inline constexpr std::string_view CalendarPassType = "battle_pass";

/// The login calendar, with its free track and its pass track.
struct CalendarRewards {
  struct DateRewards {
    int RewardIndex = 0;
    bool IsValid = false;  ///< The player has reached this day.
    bool IsExpired = false;
    bool IsLatestReward = false;
    bool IsCollected_calendarRewards = false;
    bool IsCollected_battlePassRewards = false;
    std::vector<Shared<items::Reward>> BasicRewards;
    std::vector<Shared<items::Reward>> BattlePassRewards;

    static void Describe(Fields<DateRewards>& f);
  };

  struct CalendarRewardsMonth {
    int MonthIndex = 0;  ///< From 0.
    std::vector<Shared<CalendarRewards::DateRewards>> DateRewards;
    std::vector<int> FeaturedDates;
    std::int64_t TimeToReset = 0;  ///< Seconds.

    static void Describe(Fields<CalendarRewardsMonth>& f);
  };

  std::optional<CalendarRewardsMonth> PreviousMonth;
  std::optional<CalendarRewardsMonth> CurrentMonth;

  static void Describe(Fields<CalendarRewards>& f);
};

struct CollectedCalendarReward {
  int RewardIndex = 0;
  std::string RewardType;
  Shared<CalendarRewards::DateRewards> DateRewards;
};

struct CalendarRewardSelectedSignal {
  Shared<items::Reward> SelectedCalendarReward;
};

struct CollectedCalendarRewardSignal {
  CollectedCalendarReward CollectedReward;
};

}  // namespace corvane::challenges
