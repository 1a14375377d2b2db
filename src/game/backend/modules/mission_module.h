/*
 * Declares the task and mission calls as the concrete IGS_MissionModule, reusing the constructors
 * of RequestModule. Results come back either through a pair of success and error callbacks or as
 * an Answer that the caller holds.
 */
#pragma once

#include "game/backend/modules/i_mission_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

class BackendController_Missions final : public RequestModule, public IGS_MissionModule {
 public:
  using RequestModule::RequestModule;

  // The permission is unnamed here and in AutoCompleteMission; its part is to make the caller
  // supply a TransactionRequestPermission.
  void RefreshDropLimit(items::TransactionRequestPermission, const crafting::Costs& cost, const std::string& table,
                        OnSuccess<items::ResetDropCounterResponse> onSuccess, OnError onError) override;
  void GetTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) override;
  Answer<challenges::GetTasksResponse> GetTasks() override;
  // Daily and general tasks use the same response type as GetTasks, so the type alone does not
  // tell the lists apart.
  void GetDailyTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) override;
  void GetGeneralTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) override;
  void AutoCompleteMission(items::TransactionRequestPermission, int missionId,
                           OnSuccess<challenges::AutocompleteDailyTaskResponse> onSuccess, OnError onError) override;
  void CollectDailyTaskReward(int missionId, OnSuccess<challenges::CollectDailyTaskRewardsResponse> onSuccess,
                              OnError onError) override;
  void CollectProgressionRewards(int id, OnSuccess<challenges::CollectDailyRewardsResponse> onSuccess,
                                 OnError onError) override;
  Answer<challenges::AutoWinResponse> AutoWin(int challengeId, int amount) override;
};

}  // namespace corvane::backend
