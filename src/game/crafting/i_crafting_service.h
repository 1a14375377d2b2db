#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/callback.h"
#include "game/backend/result.h"
#include "game/crafting/model/crafting_costs.h"
#include "game/crafting/model/crafting_responses.h"
#include "game/crafting/model/shard_standing.h"
#include "game/items/model/costs_data.h"

namespace corvane::crafting {

/// Levels, upgrades and crafts items, and knows what each of these costs.
///
/// An action first stores a squad that the player has edited. On success it updates the inventory and the squad, fires
/// `ItemData::ChangeSignal` and `ItemSelectedSignal`, and calls `callback`. Otherwise it calls `onFailure`; except for
/// levelling, the player has then been told why.
class ICraftingService {
 public:
  using Permission = items::TransactionRequestPermission;
  using OnFailure = Callback<void()>;

  virtual ~ICraftingService() = default;

  /// While one levelling is under way another is dropped, and neither of its callbacks is called.
  virtual void LevelItem(Permission permission, const items::ItemData& item, int targetLevel,
                         backend::OnSuccess<LevelItemResponse> callback, OnFailure onFailure = {}) = 0;
  /// Takes a guard or a pilot to its next star.
  virtual void UpgradeItem(Permission permission, const items::ItemData& item,
                           backend::OnSuccess<UpgradeUniqueItemResponse> callback, OnFailure onFailure = {}) = 0;
  virtual void UpgradeEquipment(Permission permission, const items::ItemData& item,
                                backend::OnSuccess<UpgradeEquipmentResponse> callback, OnFailure onFailure = {}) = 0;
  /// Makes one piece of a material.
  virtual void CraftNewItem(Permission permission, const items::ItemData& item,
                            backend::OnSuccess<CraftNewItemResponse> callback, OnFailure onFailure = {}) = 0;

  /// None for an item that has no levels.
  virtual std::optional<GetItemLevelCostResponse> GetLevelingCost(const items::ItemData& item, int targetLevel) = 0;
  /// Without details at the top star and for equipment without a chain. None for a guard, pilot or shard without a
  /// chain, and for an unknown item.
  virtual std::optional<GetItemUpgradeCostResponse> GetUpgradeCost(const items::ItemData& item) = 0;
  /// Empty for anything but a material that has a recipe.
  virtual GetItemCraftingCostResponse GetCraftingCost(const items::GSItem& item) = 0;

  /// The stars that a shard builds, lowest first, each unlocked if the player holds it so.
  virtual std::vector<items::ItemData> GetShardUpgrades(int shardId) = 0;
  /// The whole chain of the first step that costs this item.
  virtual std::vector<items::GSItem> GetItemsRelatedToShard(std::optional<std::int64_t> itemId) = 0;
  /// Empty for anything but a guard or a pilot that has a chain.
  virtual std::vector<int> GetShardsId(const items::ItemData& item) = 0;
  /// For every shard display, and every unlock and upgrade button of a guard or pilot. None when the content names no
  /// shard for the next step: show no shards then, and offer neither.
  virtual std::optional<ShardStanding> GetShardStanding(const items::ItemData& item) = 0;
};

}  // namespace corvane::crafting
