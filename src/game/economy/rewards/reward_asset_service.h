/*
 * Declares the service that turns a reward into what its card shows. It holds only its
 * collaborators and asks them anew on each call, so the answers follow the current inventory and
 * catalogue.
 */
#pragma once

#include "core/dependency.h"
#include "core/object.h"
#include "game/crafting/crafting_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/rewards/i_reward_asset_service.h"
#include "game/items/items_fwd.h"

namespace corvane::economy {

/// A service without state of its own.
class RewardAssetService final : public Object, public IRewardAssetService {
 public:
  // The three references are kept, not copied, so their objects must outlive this service.
  // Crafting comes as a Lazy and is used only in GetOwnedItemOfShard.
  RewardAssetService(data::UiAssetService& assets, items::IGameItemService& catalogue,
                     Lazy<crafting::ICraftingService> crafting, items::IInventoryController& inventory)
      : _assets(assets), _catalogue(catalogue), _crafting(std::move(crafting)), _inventory(inventory) {}

  Async<engine::Sprite> GetRewardIcon(const Shared<items::Reward>& reward) override;
  Async<engine::Sprite> GetCurrencyIcon(items::Currencies currency) override;
  std::string GetCurrencyName(items::Currencies currency) const override;
  items::ItemData GetOwnedItemOfShard(std::optional<int> shardId) const override;
  // The default for showShardAsItem stands on the interface alone, so calls through this class
  // must pass it.
  Async<ui::RewardPreviewData> GetData(Shared<items::Reward> reward, bool showShardAsItem) override;

 private:
  data::UiAssetService& _assets;
  items::IGameItemService& _catalogue;
  Lazy<crafting::ICraftingService> _crafting;
  items::IInventoryController& _inventory;
};

}  // namespace corvane::economy
