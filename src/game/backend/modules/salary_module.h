/*
 * Declares the salary calls as the concrete IGS_SalaryModule on top of RequestModule. Each call
 * takes the leaderboard it applies to, since the class itself remembers none.
 */
#pragma once

#include "game/backend/modules/i_salary_module.h"
#include "game/backend/request_module.h"

namespace corvane::backend {

// Only the two look-ups come in both callback and Answer form; claiming and freezing are callback
// only. FreezeSalary alone asks for a TransactionRequestPermission.
class BackendController_Salary final : public RequestModule, public IGS_SalaryModule {
 public:
  using RequestModule::RequestModule;

  void ClaimSalaryRewards(const std::string& leaderboard, OnSuccess<economy::ClaimSalaryResponse> onSuccess,
                          OnError onError) override;
  void FreezeSalary(items::TransactionRequestPermission, int duration, const std::string& leaderboard,
                    OnSuccess<economy::FreezeSalaryResponse> onSuccess, OnError onError) override;
  void GetSalaryDetails(const std::string& leaderboard, OnSuccess<economy::GetSalaryDetailsResponse> onSuccess,
                        OnError onError) override;
  Answer<economy::GetSalaryDetailsResponse> GetSalaryDetails(const std::string& leaderboard) override;
  void GetSalaryRewardTable(const std::string& leaderboard, OnSuccess<economy::GetSalaryRewardTableResponse> onSuccess,
                            OnError onError) override;
  Answer<economy::GetSalaryRewardTableResponse> GetSalaryRewardTable(const std::string& leaderboard) override;
};

}  // namespace corvane::backend
