// The login calendar: each day of a month on which the character plays reaches the next of the month's rewards.
// It goes by UTC rather than by the instance's day, as do the client's daily reminder and the shop's stock of passes.

#include <algorithm>
#include <chrono>

#include "core/date_format.h"
#include "core/fields.h"
#include "game/backend/model/battle_pass_details.h"
#include "game/challenges/model/calendar_rewards.h"
#include "server/frame/happenings.h"
#include "server/frame/player.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

namespace chrono = std::chrono;
using challenges::CalendarRewards;
namespace Tracks = challenges::CalendarTracks;

/// A document of "CalendarDays". A shorter month leaves the last ones out.
struct CalendarDay {
  Player::Rewards Basic;
  Player::Rewards Pass;
  bool IsFeatured = false;

  static void Describe(Fields<CalendarDay>& f) {
    f("basic", &CalendarDay::Basic);
    f("pass", &CalendarDay::Pass);
    f("featured", &CalendarDay::IsFeatured);
  }
};

// A new state has LastDay 0, which is 1 January 1970, so the first count sees another month and
// starts afresh.
struct CalendarState {
  static constexpr std::string_view Kind = "LoginCalendar";

  /// The last day that was counted, from 1970. All else is of that day's month.
  int LastDay = 0;
  // Also the border of what can be collected: the reward at index n is reached once this is
  // greater than n. With 3 days played, indices 0 to 2 are open, whatever the dates were.
  int DaysLoggedIn = 0;
  bool HasPass = false;
  // Indices into the month's rewards, from 0, not dates.
  std::vector<int> CollectedBasic;
  std::vector<int> CollectedPass;

  static void Describe(Fields<CalendarState>& f) {
    f("lastDay", &CalendarState::LastDay);
    f("daysLoggedIn", &CalendarState::DaysLoggedIn);
    f("hasPass", &CalendarState::HasPass);
    f("collectedBasic", &CalendarState::CollectedBasic);
    f("collectedPass", &CalendarState::CollectedPass);
  }
};

// Serves both as the month's length and as its identity: two days are in the same month exactly
// when this gives the same value, the year included.
chrono::year_month_day_last LastOfMonth(chrono::sys_days day) {
  const chrono::year_month_day date(day);
  return date.year() / date.month() / chrono::last;
}

// From any day of February 2024 this goes to the 29th and one day on, to 1 March. December leads
// into the next year in the same way.
chrono::sys_days NextMonth(const Request& request) {
  return chrono::sys_days(LastOfMonth(request.Today())) + chrono::days(1);
}

// Today is not included: on the 30th of a month with 31 days the difference is 2 and the result 1,
// and on the last day it is 0.
int DaysAfterToday(const Request& request) {
  return static_cast<int>((NextMonth(request) - request.Today()).count()) - 1;
}

/// With today counted.
CalendarState& CalendarOf(const Request& request, Player& player) {
  auto& state = player.State<CalendarState>();
  const chrono::sys_days lastDay{chrono::days(state.LastDay)};
  // Makes repeated calls harmless: a day counts once however often the calendar is asked for. A
  // clock that has gone back counts nothing either.
  if (request.Today() <= lastDay) return state;
  // Must come before the two lines below, which it would otherwise undo. With 12 days played in
  // January, the first day in February drops the pass and all that was collected, then counts as
  // day 1.
  if (LastOfMonth(lastDay) != LastOfMonth(request.Today())) state = {};
  state.LastDay = static_cast<int>(request.Today().time_since_epoch().count());
  ++state.DaysLoggedIn;
  return state;
}

// Counts today through CalendarOf first, so today's reward is already valid in the result.
CalendarRewards::CalendarRewardsMonth MonthOf(const Request& request, Player& player) {
  const CalendarState& state = CalendarOf(request, player);
  const auto& days = request.GetContent().All<CalendarDay>("CalendarDays");
  const chrono::year_month_day_last last = LastOfMonth(request.Today());
  const int daysLeft = DaysAfterToday(request);

  // January is month 0 here. The time left is rounded up to whole seconds, so it does not show 0
  // while a fraction of the month remains.
  CalendarRewards::CalendarRewardsMonth month{
      .MonthIndex = static_cast<int>(static_cast<unsigned>(last.month())) - 1,
      .TimeToReset = chrono::ceil<chrono::seconds>(NextMonth(request) - request.Now()).count()};
  // The shorter of the month and the content: 31 documents give 30 rewards in April, and 28
  // documents would give 28 in any longer month.
  const int length = static_cast<int>(std::min<size_t>(static_cast<unsigned>(last.day()), days.size()));
  // With 10 days played and 5 left after today, indices 0 to 9 are valid, 9 is the latest, 10 to
  // 14 can still be reached, and from 15 on they are expired.
  for (int index = 0; index < length; ++index) {
    month.DateRewards.push_back(MakeShared<CalendarRewards::DateRewards>(CalendarRewards::DateRewards{
        .RewardIndex = index,
        .IsValid = index < state.DaysLoggedIn,
        // Out of reach, even for one who comes on every day that is left.
        .IsExpired = index >= state.DaysLoggedIn + daysLeft,
        .IsLatestReward = index == state.DaysLoggedIn - 1,
        .IsCollected_calendarRewards = std::ranges::count(state.CollectedBasic, index) > 0,
        .IsCollected_battlePassRewards = std::ranges::count(state.CollectedPass, index) > 0,
        .BasicRewards = days[index].Basic,
        .BattlePassRewards = days[index].Pass}));
    if (days[index].IsFeatured) month.FeaturedDates.push_back(index);
  }
  return month;
}

void GetCalendar(Request& request) {
  Player& player = request.GetPlayer();
  // A copy on purpose: the loop fills in this player's values, which must not end up in the
  // content that all requests share.
  auto passes = request.GetContent().All<backend::BattlePassDetails>("CalendarPasses");
  for (backend::BattlePassDetails& pass : passes) {
    pass.HasBattlePass = CalendarOf(request, player).HasPass;
    pass.ExpiryDate = FormatIsoDate(NextMonth(request));
    // Today counts here, so the last day of the month shows 1 and not 0.
    pass.Days = DaysAfterToday(request) + 1;
  }
  request.Reply("passDetails", passes);
  request.Reply("calenderRewards", CalendarRewards{.CurrentMonth = MonthOf(request, player)});
}

void Collect(Request& request) {
  Player& player = request.GetPlayer();
  const int index = request.Int("rewardIndex");
  const std::string track = request.Text("rewardType");
  // Taken from the same MonthOf that the client is shown, so what can be collected agrees with
  // what was displayed.
  const auto days = MonthOf(request, player).DateRewards;
  CalendarState& state = CalendarOf(request, player);

  const bool isPass = track == Tracks::Pass;
  std::vector<int>& collected = isPass ? state.CollectedPass : state.CollectedBasic;
  // An unknown track is neither the pass nor basic and stays closed. The list chosen above is then
  // the basic one, but nothing is written to it.
  const bool isTrackOpen = isPass ? state.HasPass : track == Tracks::Basic;
  // The bounds come first, because the index is the client's and days[index] must not be read
  // outside the list.
  const bool isReached = index >= 0 && index < std::ssize(days) && days[index]->IsValid;
  if (!isTrackOpen || !isReached || std::ranges::count(collected, index) > 0) {
    request.Reply("calender-reward-invalid", "cannot-claim-reward");
    return;
  }
  // The index is noted before the grant, and a second request for it is turned down by the count
  // above.
  collected.push_back(index);
  player.Grant(isPass ? days[index]->BattlePassRewards : days[index]->BasicRewards);
}

void GrantPass(Request& request, const GrantingReward& granting) {
  if (!granting.What.As<items::CalenderPassReward>()) return;
  // The exchange sets the pass and returns the former value in one step, so a second pass in the
  // same month is refused. The next month clears the flag, and a pass can be granted again.
  Require(!std::exchange(CalendarOf(request, granting.Who).HasPass, true), "calendar-pass-owned");
  granting.Applied = true;
}

template <class Happening>
void CountToday(Request& request, const Happening& happening) {
  CalendarOf(request, happening.Who);
}

}  // namespace

// Creation and the daily reset count a day even if the calendar is never opened. Requests count it
// as well, which covers a UTC day that begins between two resets.
CORVANE_SERVER_AREA("calendar", area) {
  area.Event("GET_CALENDAR_REWARDS", &GetCalendar);
  area.Event("COLLECT_CALENDAR_REWARD", &Collect, {.Feature = "calendar"});
  area.On(&GrantPass);
  area.On(&CountToday<CharacterCreated>);
  area.On(&CountToday<DailyReset>);
}

}  // namespace corvane::server
