#pragma once

#include <optional>

#include "core/event.h"
#include "game/app/i_gs_initialize.h"
#include "game/economy/model/salary_responses.h"

namespace corvane::economy {

/// The player's salary. It is idle until the feature opens, and reloads the details whenever a clip has filled.
class ISalaryController : public app::IGSInitialize {
 public:
  virtual int CollectableClips() const = 0;
  /// Empty before the first answer. The salary screen writes the progress of the filling clip into it.
  virtual const Shared<PlayerSalaryDetails>& RewardsDetails() const = 0;
  /// The reward table.
  virtual const std::optional<SalaryDetailsResponsePayload>& SalaryDetails() const = 0;

  virtual void ClaimSalary() = 0;
  /// Raises `OnSalaryRewardTableReceived` at once.
  virtual void GetSalaryRewardTable() = 0;
  /// Asks for fresh details; with `useCache` it first announces those that it has. A refusal raises
  /// `OnSalaryDetailsFailed` once the player has been told.
  virtual void GetSalaryRewardDetails(bool useCache) = 0;
  virtual void CheckBalance() = 0;
  /// Freezes the salary at the current rank for that many clips, at a price in sparks.
  virtual void Lock(int clips, int cost) = 0;

  Event<const Shared<PlayerSalaryDetails>&> OnSalaryDetailsReceived;
  /// The details that were asked for will not come; the last ones, if any, stay.
  Event<> OnSalaryDetailsFailed;
  Event<const SalaryDetailsResponsePayload&> OnSalaryRewardTableReceived;
  Event<const ClaimSalaryResponse&> OnClaimSalaryReceived;
};

}  // namespace corvane::economy
