#pragma once

#include <optional>

#include "core/shared.h"
#include "game/crafting/model/costs.h"
#include "game/items/model/item_data.h"

namespace corvane::crafting {

/// Which shard a guard or pilot needs next, how many of it, and how many the player holds.
struct ShardStanding {
  /// Never true at the top star.
  bool HasEnough() const { return !IsMax && Held >= Required; }
  bool CanUnlock() const { return HasEnough() && !IsUnlocked; }
  bool CanUpgrade() const { return HasEnough() && IsUnlocked; }

  /// With its catalogue entry; its count is `Required`.
  items::ItemData Shard;
  int Held = 0;
  /// The unlock cost while locked, else the price of the next star; 0 at the top star.
  int Required = 0;
  bool IsMax = false;
  bool IsUnlocked = false;
  /// The item of the next star, and the currency that it costs. Neither is set while locked or at the top star.
  std::optional<items::ItemData> Next;
  Shared<CurrencyCost> Price;
};

/// None while locked. With enough shards, the stars that the guard or pilot is about to have.
inline int StarsToShow(const items::ItemData& item, const std::optional<ShardStanding>& shards) {
  if (shards && shards->CanUnlock()) return 1;
  if (shards && shards->CanUpgrade()) return shards->Next->GameItemData.StarRating.value_or(0);
  return item.Unlocked.value_or(false) ? item.GameItemData.StarRating.value_or(0) : 0;
}

}  // namespace corvane::crafting
