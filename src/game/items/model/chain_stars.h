#pragma once

#include <optional>
#include <vector>

#include "game/items/model/item_data.h"

namespace corvane::items {

/// The stars of a chain, lowest first (ties in chain order), each unlocked if one of the held items is it unlocked.
std::vector<ItemData> ChainStars(const std::vector<GSItem>& chain, const std::vector<ItemData>& held);

/// The stars of the guard or pilot that a shard builds, lowest first, each unlocked if the player holds it so.
std::vector<ItemData> ShardUpgrades(int shardId, const std::vector<GSItem>& catalogue,
                                    const std::vector<ItemData>& held);

/// What a shard is shown as: the highest of those that is unlocked, or else the first. None without any.
std::optional<ItemData> ShardOwner(int shardId, const std::vector<GSItem>& catalogue,
                                   const std::vector<ItemData>& held);

}  // namespace corvane::items
