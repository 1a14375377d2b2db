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
  std::ranges::stable_sort(stars, {}, [](const ItemData& star) { return star.GameItemData.StarRating; });
  return stars;
}

}  // namespace corvane::items
