/*
 * Builds the events for tasks, their rewards, automatic wins and the reset of a drop counter, and
 * passes them to the shared controller. The task queries share one event and differ only in its
 * "type" field. The reset is the one call that can end without sending anything, and the one that
 * needs a helper to put a cost into JSON.
 */
#include "game/backend/modules/mission_module.h"

#include "core/text.h"
#include "game/backend/backend_controller.h"

namespace corvane::backend {
namespace {

// Describes a cost for the backend. Type and amount are there for every cost; what is paid with is
// added only for the two kinds known here.
JsonObject CostEstimate(const crafting::Costs& cost) {
  JsonObject estimate{{"type", cost.Type()}, {"amount", cost.Amount()}};
  // A pointer dynamic_cast gives null for another kind, so a cost that is neither currency nor
  // item keeps just the two common fields.
  if (const auto* currency = dynamic_cast<const crafting::CurrencyCost*>(&cost))
    estimate["currencyType"] = currency->CurrencyType;
  // The item id goes under the same key as a currency would. An item cost with amount 2 thus sends
  // amount 2 and its ItemID as "currencyType".
  if (const auto* item = dynamic_cast<const crafting::ItemCost*>(&cost)) estimate["currencyType"] = item->ItemID;
  return estimate;
}

}  // namespace

void BackendController_Missions::RefreshDropLimit(items::TransactionRequestPermission, const crafting::Costs& cost,
                                                  const std::string& table,
                                                  OnSuccess<items::ResetDropCounterResponse> onSuccess,
                                                  OnError onError) {
  // This leaves before the callbacks are handed over, so a caller must not wait for one of them
  // after passing a blank name.
  if (IsBlank(table)) return;
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("RESET_DROP_COUNTER", {{"counterName", table}, {"costEstimate", CostEstimate(cost)}}));
}

void BackendController_Missions::GetTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_TASKS", {{"type", "both"}}));
}

Answer<challenges::GetTasksResponse> BackendController_Missions::GetTasks() {
  return _backend.SendRequestAsync<challenges::GetTasksResponse>(Request::LogEvent("GET_TASKS", {{"type", "both"}}));
}

// Sends no type at all, unlike the two neighbours with "both" and "general", so the backend's
// default decides what comes back.
void BackendController_Missions::GetDailyTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_TASKS"));
}

void BackendController_Missions::GetGeneralTasks(OnSuccess<challenges::GetTasksResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError), Request::LogEvent("GET_TASKS", {{"type", "general"}}));
}

void BackendController_Missions::AutoCompleteMission(items::TransactionRequestPermission, int missionId,
                                                     OnSuccess<challenges::AutocompleteDailyTaskResponse> onSuccess,
                                                     OnError onError) {
  // The mission id travels as "taskID", the same key that collecting the reward uses.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("AUTOCOMPLETE_DAILY_TASK", {{"taskID", missionId}}));
}

void BackendController_Missions::CollectDailyTaskReward(
    int missionId, OnSuccess<challenges::CollectDailyTaskRewardsResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("COLLECT_TASK_REWARD", {{"taskID", missionId}}));
}

void BackendController_Missions::CollectProgressionRewards(int id,
                                                           OnSuccess<challenges::CollectDailyRewardsResponse> onSuccess,
                                                           OnError onError) {
  // Here the id is sent as "rewardIndex" with a different event, so a task id doesn't belong in
  // it.
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("COLLECT_DAILY_REWARD", {{"rewardIndex", id}}));
}

// Sends only the challenge and the amount; the calendar's AutoWin also takes a calendar and a
// stage.
Answer<challenges::AutoWinResponse> BackendController_Missions::AutoWin(int challengeId, int amount) {
  return _backend.SendRequestAsync<challenges::AutoWinResponse>(
      Request::LogEvent("AUTO_WIN", {{"amount", amount}, {"challengeID", challengeId}}));
}

}  // namespace corvane::backend
