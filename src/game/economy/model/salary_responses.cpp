/*
 * Pairs the fields of the two salary answers that carry data, after those of the common response
 * base.
 */
#include "game/economy/model/salary_responses.h"

#include "core/fields.h"

namespace corvane::economy {

void GetSalaryDetailsResponse::Describe(Fields<GetSalaryDetailsResponse>& f) {
  f.Base<backend::GSResponse>();
  f("rewards", &GetSalaryDetailsResponse::Rewards);
  f("currentRank", &GetSalaryDetailsResponse::CurrentRank);
  f("rewardsSummary", &GetSalaryDetailsResponse::RewardsSummary);
}

void GetSalaryRewardTableResponse::Describe(Fields<GetSalaryRewardTableResponse>& f) {
  f.Base<backend::GSResponse>();
  // The table nests under its own key instead of lying beside the base fields.
  f("salaryDetails", &GetSalaryRewardTableResponse::SalaryDetails);
}

}  // namespace corvane::economy
