/*
 * Names the fields of the calendar answers, each on top of the response base's own.
 */
#include "game/challenges/model/calendar_responses.h"

#include "core/fields.h"

namespace corvane::challenges {

void GetCalendarRewardsResponse::Describe(Fields<GetCalendarRewardsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("passDetails", &GetCalendarRewardsResponse::PassDetails);
  // The key's spelling differs from the member's. It belongs to the data format, so changing it
  // here alone would unbind the list.
  f("calenderRewards", &GetCalendarRewardsResponse::CalendarRewards);
}

void CollectCalendarRewardResponse::Describe(Fields<CollectCalendarRewardResponse>& f) {
  f.Base<backend::GSResponse>();
  f("calender-reward-invalid", &CollectCalendarRewardResponse::ErrorMessage);
}

void GetCalendarChallengesResponse::Describe(Fields<GetCalendarChallengesResponse>& f) {
  f.Base<backend::GSResponse>();
  f("calendarChallengeDetails", &GetCalendarChallengesResponse::Details);
}

void UnlockCalendarChallengeStage::Describe(Fields<UnlockCalendarChallengeStage>& f) {
  f.Base<backend::GSResponse>();
  // The same key as in GetCalendarChallengesResponse, but with another shape: one challenge's
  // status instead of the whole record.
  f("calendarChallengeDetails", &UnlockCalendarChallengeStage::Details);
}

}  // namespace corvane::challenges
