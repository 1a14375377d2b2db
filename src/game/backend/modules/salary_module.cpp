/*
 * Sends salary claims, freezes and look-ups as backend events, each aimed at one leaderboard by
 * its short code. Details and the reward table can be fetched by callback or as an Answer, and
 * each form builds its event itself. No result is kept between calls.
 */
#include "game/backend/modules/salary_module.h"

#include "game/backend/backend_controller.h"

namespace corvane::backend {

void BackendController_Salary::ClaimSalaryRewards(const std::string& leaderboard,
                                                  OnSuccess<economy::ClaimSalaryResponse> onSuccess, OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("CLAIM_SALARY", {{"lbShortCode", leaderboard}}));
}

// The unnamed permission is not read; it only obliges the caller to supply one. The duration goes
// out as given, as a number.
void BackendController_Salary::FreezeSalary(items::TransactionRequestPermission, int duration,
                                            const std::string& leaderboard,
                                            OnSuccess<economy::FreezeSalaryResponse> onSuccess, OnError onError) {
  _backend.SendRequest(
      std::move(onSuccess), std::move(onError),
      Request::LogEvent("FREEZE_SALARY", {{"freezeDuration", duration}, {"lbShortCode", leaderboard}}));
}

void BackendController_Salary::GetSalaryDetails(const std::string& leaderboard,
                                                OnSuccess<economy::GetSalaryDetailsResponse> onSuccess,
                                                OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_SALARY_DETAILS", {{"lbShortCode", leaderboard}}));
}

// Same event and key as the callback form, written out again, so change both together.
Answer<economy::GetSalaryDetailsResponse> BackendController_Salary::GetSalaryDetails(const std::string& leaderboard) {
  return _backend.SendRequestAsync<economy::GetSalaryDetailsResponse>(
      Request::LogEvent("GET_SALARY_DETAILS", {{"lbShortCode", leaderboard}}));
}

// The key is leaderboardShortCode here, while the claim, freeze and details events use
// lbShortCode. A helper shared by all of them would have to keep that difference.
void BackendController_Salary::GetSalaryRewardTable(const std::string& leaderboard,
                                                    OnSuccess<economy::GetSalaryRewardTableResponse> onSuccess,
                                                    OnError onError) {
  _backend.SendRequest(std::move(onSuccess), std::move(onError),
                       Request::LogEvent("GET_SALARY_REWARD_TABLE", {{"leaderboardShortCode", leaderboard}}));
}

// Uses the longer leaderboardShortCode key as well, to match the callback form.
Answer<economy::GetSalaryRewardTableResponse> BackendController_Salary::GetSalaryRewardTable(
    const std::string& leaderboard) {
  return _backend.SendRequestAsync<economy::GetSalaryRewardTableResponse>(
      Request::LogEvent("GET_SALARY_REWARD_TABLE", {{"leaderboardShortCode", leaderboard}}));
}

}  // namespace corvane::backend
