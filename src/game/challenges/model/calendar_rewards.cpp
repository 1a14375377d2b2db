/*
 * Names the fields of the login calendar from the outside in: the calendar holds up to two months,
 * a month its days, and a day the rewards of both tracks.
 */
#include "game/challenges/model/calendar_rewards.h"

#include "core/fields.h"

namespace corvane::challenges {

void CalendarRewards::DateRewards::Describe(Fields<DateRewards>& f) {
  f("rewardIndex", &DateRewards::RewardIndex);
  f("isValid", &DateRewards::IsValid);
  f("isExpired", &DateRewards::IsExpired);
  f("isLatestReward", &DateRewards::IsLatestReward);
  // Each track has its own flag, so a day can be collected on one and still be open on the other.
  f("isCollected_calendarRewards", &DateRewards::IsCollected_calendarRewards);
  f("isCollected_battlePassRewards", &DateRewards::IsCollected_battlePassRewards);
  f("basicRewards", &DateRewards::BasicRewards);
  f("battlePassRewards", &DateRewards::BattlePassRewards);
}

void CalendarRewards::CalendarRewardsMonth::Describe(Fields<CalendarRewardsMonth>& f) {
  f("monthIndex", &CalendarRewardsMonth::MonthIndex);
  // Key and member names part ways here: "dateList" carries whole day records, "featureList" only
  // numbers.
  f("dateList", &CalendarRewardsMonth::DateRewards);
  f("featureList", &CalendarRewardsMonth::FeaturedDates);
  f("timeToReset", &CalendarRewardsMonth::TimeToReset);
}

void CalendarRewards::Describe(Fields<CalendarRewards>& f) {
  f("previousMonth", &CalendarRewards::PreviousMonth);
  f("currentMonth", &CalendarRewards::CurrentMonth);
}

}  // namespace corvane::challenges
