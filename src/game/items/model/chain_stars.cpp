/*
 * Turns catalogue entries into a star list, sorted by rating and marked with what the player has
 * unlocked. ShardOwner picks from the result of ShardUpgrades, which filters the catalogue by
 * unlocking shard and leaves the building to ChainStars.
 */
#include "game/items/model/chain_stars.h"

#include <algorithm>

namespace corvane::items {

std::vector<ItemData> ChainStars(const std::vector<GSItem>& chain, const std::vector<ItemData>& held) {
  std::vector<ItemData> stars;
  for (const GSItem& entry : chain) {
    ItemData& star = stars.emplace_back(ItemData::Create(entry));
    star.Level = 1;
    star.Unlocked = std::ranges::any_of(
        held, [&](const ItemData& item) { return item.Id == star.Id && item.Unlocked.value_or(false); });
  }
  // An entry without a rating comes first, since an empty optional compares less than any value.
  std::ranges::stable_sort(stars, {}, [](const ItemData& star) { return star.GameItemData.StarRating; });
  return stars;
}

std::vector<ItemData> ShardUpgrades(int shardId, const std::vector<GSItem>& catalogue,
                                    const std::vector<ItemData>& held) {
  std::vector<GSItem> chain;
  for (const GSItem& entry : catalogue) {
    if (entry.IsPilotOrGuard() && entry.UnlockCost && entry.UnlockCost->ItemID == shardId) chain.push_back(entry);
  }
  return ChainStars(chain, held);
}

std::optional<ItemData> ShardOwner(int shardId, const std::vector<GSItem>& catalogue,
                                   const std::vector<ItemData>& held) {
  const std::vector<ItemData> chain = ShardUpgrades(shardId, catalogue, held);
  if (chain.empty()) return std::nullopt;
  // The chain ascends, so searching from the back meets the highest unlocked star first: with 1
  // and 2 of three unlocked, it returns 2.
  const auto unlocked = std::ranges::find(chain.rbegin(), chain.rend(), true, &ItemData::Unlocked);
  return unlocked == chain.rend() ? chain.front() : *unlocked;
}

}  // namespace corvane::items
