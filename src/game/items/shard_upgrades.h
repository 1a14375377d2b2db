#pragma once

#include <vector>

#include "game/items/model/item_data.h"

namespace corvane::items {

class IGameItemService;
class IInventoryController;

/// The stars of the guard or pilot that a shard builds, lowest first, each unlocked if the player holds it so.
std::vector<ItemData> ShardUpgrades(int shardId, const IGameItemService& catalogue,
                                    const IInventoryController& inventory);

/// What a shard is shown as: the highest of those that is unlocked, or else the first. None without any.
std::optional<ItemData> ShardOwner(int shardId, const IGameItemService& catalogue,
                                   const IInventoryController& inventory);

}  // namespace corvane::items
