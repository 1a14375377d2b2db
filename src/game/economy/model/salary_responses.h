/*
 * Defines the answers to the salary requests on top of the common response base.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/backend/model/gs_response.h"
#include "game/economy/model/salary.h"
#include "game/items/model/reward.h"

namespace corvane::economy {

// Claiming and freezing add no fields, but distinct types keep their answers apart.
struct ClaimSalaryResponse : backend::GSResponse {};
struct FreezeSalaryResponse : backend::GSResponse {};

struct GetSalaryDetailsResponse : backend::GSResponse {
  // A shared handle that starts out unset, so check it before reading the details.
  Shared<PlayerSalaryDetails> Rewards;
  int CurrentRank = 0;
  std::vector<Shared<items::Reward>> RewardsSummary;

  static void Describe(Fields<GetSalaryDetailsResponse>& f);
};

struct GetSalaryRewardTableResponse : backend::GSResponse {
  std::optional<SalaryDetailsResponsePayload> SalaryDetails;

  static void Describe(Fields<GetSalaryRewardTableResponse>& f);
};

}  // namespace corvane::economy
