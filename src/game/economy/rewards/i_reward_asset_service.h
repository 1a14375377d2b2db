#pragma once

#include "core/async.h"
#include "game/items/model/currencies.h"
#include "game/ui/molecules/reward_preview_data.h"

namespace corvane::economy {

/// The pictures, names and figures that reward cards show.
class IRewardAssetService {
 public:
  virtual ~IRewardAssetService() = default;

  virtual Async<engine::Sprite> GetRewardIcon(const Shared<items::Reward>& reward) = 0;
  virtual Async<engine::Sprite> GetCurrencyIcon(items::Currencies currency) = 0;
  virtual std::string GetCurrencyName(items::Currencies currency) const = 0;
  /// The guard or pilot that the player holds of the star chain that a shard pays for; else an empty entry.
  virtual items::ItemData GetOwnedItemOfShard(std::optional<int> shardId) const = 0;
  virtual Async<ui::RewardPreviewData> GetData(Shared<items::Reward> reward, bool showShardAsItem = false) = 0;
};

}  // namespace corvane::economy
