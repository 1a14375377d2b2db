/*
 * Declares the calendar calls on top of RequestModule, which supplies the constructor and the
 * controller they send through.
 */
#pragma once

#include "game/backend/modules/i_calendar_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Calendar final : public RequestModule, public IGS_CalendarModule {
 public:
  using RequestModule::RequestModule;

  void GetCalendarRewards(OnSuccess<challenges::GetCalendarRewardsResponse> onSuccess, OnError onError) override;
  // Shares its name with the callback form; passing no arguments picks this one.
  Answer<challenges::GetCalendarRewardsResponse> GetCalendarRewards() override;
  void CollectCalendarReward(std::int64_t rewardIndex, const std::string& rewardType,
                             OnSuccess<challenges::CollectCalendarRewardResponse> onSuccess, OnError onError) override;
};

}  // namespace corvane::backend
