/*
 * Finds the catalogue entries whose unlock cost names a shard, and picks the one to show for it.
 */
#include "game/items/shard_upgrades.h"

#include <algorithm>

#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/model/chain_stars.h"

namespace corvane::items {

std::vector<ItemData> ShardUpgrades(int shardId, const IGameItemService& catalogue,
                                    const IInventoryController& inventory) {
  std::vector<GSItem> chain;
  for (const GSItem& entry : catalogue.GameItems()) {
    // An entry without an unlock cost is left out, as nothing ties it to a shard.
    if (entry.IsPilotOrGuard() && entry.UnlockCost && entry.UnlockCost->ItemID == shardId) chain.push_back(entry);
  }
  return ChainStars(chain, inventory.Inventory().Items);
}

std::optional<ItemData> ShardOwner(int shardId, const IGameItemService& catalogue,
                                   const IInventoryController& inventory) {
  const std::vector<ItemData> chain = ShardUpgrades(shardId, catalogue, inventory);
  if (chain.empty()) return std::nullopt;
  // Searches from the highest star down: with stars 1 and 2 unlocked and 3 not, it gives 2; with
  // none unlocked, star 1.
  const auto unlocked = std::ranges::find(chain.rbegin(), chain.rend(), true, &ItemData::Unlocked);
  return unlocked == chain.rend() ? chain.front() : *unlocked;
}

}  // namespace corvane::items
