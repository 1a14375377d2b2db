#pragma once

#include <optional>
#include <vector>

#include "core/callback.h"
#include "core/shared.h"
#include "game/items/i_inventory_modifier.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/reward.h"

namespace corvane::backend {

struct GSResponse;

/// Applies the wallet, rewards and level-up of every answer, and keeps the rewards until a screen shows them.
class ITransactionController : public items::IInventoryModifier {
 public:
  using Permission = std::optional<items::TransactionRequestPermission>;

  /// The item and currency rewards that were neither shown nor discarded yet, oldest first.
  virtual const std::vector<Shared<items::Reward>>& CachedRewards() const = 0;
  /// For rewards that were granted earlier and are to be shown again. Nothing is applied.
  virtual void AddCachedRewards(const std::vector<Shared<items::Reward>>& rewards) = 0;

  /// Calls back once: at once with a permission, or without one when the player has been told what is missing.
  virtual void PreProcessTransaction(const items::CostsData& cost, Callback<void(Permission)> callback) = 0;
  virtual void ProcessResponse(const GSResponse& response) = 0;

  /// Calls back when the reward popup closes; at once when there is nothing to show.
  virtual void ShowAndDisposeCachedRewards(bool merge, Callback<void()> callback = {}) = 0;
  /// The same with the battle's outcome popup, which opens without rewards too.
  virtual void ShowAndDisposeCachedRewardsOutcome(bool merge, Callback<void()> callback = {}) = 0;
  /// A level-up is still shown.
  virtual void DisposeCachedRewardsWithoutPopup(Callback<void()> callback = {}) = 0;
};

}  // namespace corvane::backend
