/*
 * Abstract contract for claiming, freezing and reading the salary. Every call names its
 * leaderboard, since the interface keeps no current one. The two reads can be awaited; claiming
 * and freezing report through callbacks only.
 */
#pragma once

#include <string>

#include "game/backend/result.h"
#include "game/economy/model/salary_responses.h"
#include "game/items/model/costs_data.h"

namespace corvane::backend {

/// The salary of a leaderboard.
class IGS_SalaryModule {
 public:
  virtual ~IGS_SalaryModule() = default;

  virtual void ClaimSalaryRewards(const std::string& leaderboard, OnSuccess<economy::ClaimSalaryResponse> onSuccess,
                                  OnError onError) = 0;
  // Asks for a permission like other calls that spend something, so the caller must obtain one
  // first. The duration stands before the leaderboard, which comes first in the other calls.
  virtual void FreezeSalary(items::TransactionRequestPermission, int duration, const std::string& leaderboard,
                            OnSuccess<economy::FreezeSalaryResponse> onSuccess, OnError onError) = 0;
  virtual void GetSalaryDetails(const std::string& leaderboard, OnSuccess<economy::GetSalaryDetailsResponse> onSuccess,
                                OnError onError) = 0;
  virtual Answer<economy::GetSalaryDetailsResponse> GetSalaryDetails(const std::string& leaderboard) = 0;
  virtual void GetSalaryRewardTable(const std::string& leaderboard,
                                    OnSuccess<economy::GetSalaryRewardTableResponse> onSuccess, OnError onError) = 0;
  virtual Answer<economy::GetSalaryRewardTableResponse> GetSalaryRewardTable(const std::string& leaderboard) = 0;
};

}  // namespace corvane::backend
