/*
 * Declares the service that holds rewards, an XP change and a level-up taken from backend answers
 * until they are shown or dropped. The three caches are the state its methods share, so showing,
 * disposing and adding must keep them in step.
 */
#pragma once

#include "core/core_fwd.h"
#include "core/dependency.h"
#include "core/object.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/model/character_payloads.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/items/items_fwd.h"

namespace corvane::backend {

// A forward declaration is enough here, because the class holds only a reference.
class ICharacterController;

/// A service. The inventory subscribes to it when it is installed.
class TransactionController final : public Object, public ITransactionController {
 public:
  TransactionController(SignalBus& signalBus, Lazy<items::IInventoryController> inventory,
                        ICharacterController& character, data::ICloudSyncController& cloudSync);

  // Returns a reference to the live cache, not a snapshot. Copy the list if it must outlast a
  // later change to the cache.
  const std::vector<Shared<items::Reward>>& CachedRewards() const override { return _cachedRewards; }
  void AddCachedRewards(const std::vector<Shared<items::Reward>>& rewards) override;
  void PreProcessTransaction(const items::CostsData& cost, Callback<void(Permission)> callback) override;
  void ProcessResponse(const GSResponse& response) override;
  void ShowAndDisposeCachedRewards(bool merge, Callback<void()> callback) override;
  void ShowAndDisposeCachedRewardsOutcome(bool merge, Callback<void()> callback) override;
  void DisposeCachedRewardsWithoutPopup(Callback<void()> callback) override;

 private:
  void ApplyBalance(const GSResponse& response);
  void ApplyRewards(const GSResponse& response);
  // Const and optional: it hands back the change, if there is one, and leaves storing it to the
  // caller.
  std::optional<CharacterXpChangePayload> XpChangeOf(const GSResponse& response) const;
  economy::RewardPopupSignal Presentation(bool merge, Callback<void()> callback);
  void ClearCache();

  // The plain references are not owned, so their targets must outlive this service.
  SignalBus& _signalBus;
  Lazy<items::IInventoryController> _inventory;
  ICharacterController& _character;
  data::ICloudSyncController& _cloudSync;

  std::vector<Shared<items::Reward>> _cachedRewards;
  std::optional<CharacterXpChangePayload> _cachedXpChange;
  std::optional<CharacterLevelingMessagePayload> _cachedLevelUp;
};

}  // namespace corvane::backend
