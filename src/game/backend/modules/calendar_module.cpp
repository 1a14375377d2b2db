/*
 * Turns each calendar call into a named event and hands it to the shared controller, which reports
 * back through the callbacks or the returned answer. Reading the rewards has both forms and sends
 * the same event without parameters; nothing is kept between calls.
 */
#include "game/backend/modules/calendar_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {

void BackendController_Calendar::GetCalendarRewards(OnSuccess<challenges::GetCalendarRewardsResponse> onSuccess,
                                                    OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_CALENDAR_REWARDS"));
}

Answer<challenges::GetCalendarRewardsResponse> BackendController_Calendar::GetCalendarRewards() {
  return _backend.SendRequestAsync<challenges::GetCalendarRewardsResponse>(Request::LogEvent("GET_CALENDAR_REWARDS"));
}

// The index and the type are passed on just as the caller gives them.
void BackendController_Calendar::CollectCalendarReward(std::int64_t rewardIndex, const std::string& rewardType,
                                                       OnSuccess<challenges::CollectCalendarRewardResponse> onSuccess,
                                                       OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("COLLECT_CALENDAR_REWARD", {{"rewardIndex", rewardIndex}, {"rewardType", rewardType}}));
}

}  // namespace corvane::backend
