#include "game/items/shard_upgrades.h"

#include <algorithm>

#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"

namespace corvane::items {

std::vector<ItemData> ShardUpgrades(int shardId, const IGameItemService& catalogue,
                                    const IInventoryController& inventory) {
  std::vector<ItemData> chain;
  for (const GSItem& entry : catalogue.GameItems()) {
    if (!entry.IsPilotOrGuard() || !entry.UnlockCost || entry.UnlockCost->ItemID != shardId) continue;
    ItemData& star = chain.emplace_back(ItemData::Create(entry));
    star.Level = 1;
    star.Unlocked = std::ranges::any_of(inventory.Inventory().Items, [&](const ItemData& held) {
      return held.Id == star.Id && held.Unlocked.value_or(false);
    });
  }
  std::ranges::stable_sort(chain, {}, [](const ItemData& star) { return star.GameItemData.StarRating; });
  return chain;
}

std::optional<ItemData> ShardOwner(int shardId, const IGameItemService& catalogue,
                                   const IInventoryController& inventory) {
  const std::vector<ItemData> chain = ShardUpgrades(shardId, catalogue, inventory);
  if (chain.empty()) return std::nullopt;
  const auto unlocked = std::ranges::find(chain.rbegin(), chain.rend(), true, &ItemData::Unlocked);
  return unlocked == chain.rend() ? chain.front() : *unlocked;
}

}  // namespace corvane::items
