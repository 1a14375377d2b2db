#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ordered_map.h"
#include "core/shared.h"
#include "game/backend/model/gs_balance.h"
#include "game/crafting/model/costs.h"
#include "game/guards/model/unit.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

enum class ECollectionTypeOfPanel { Guard, Pilot, Both };

/// A guard or pilot of the collection, with what the player holds towards its next step.
struct CollectionItemData {
  struct ShardProgress {
    /// The shard that unlocks the item, with the count needed.
    std::optional<ItemData> Item;
    std::int64_t Held = 0;
  };

  CollectionItemData(ItemData item, bool isMax, std::vector<Shared<crafting::Costs>> costs,
                     const std::vector<ItemData>& availableItems, const backend::GSBalance& balance);

  bool HasAllItems() const;
  bool HasBalance() const;
  bool CanUpgradeOrCraft() const { return HasAllItems() && !IsMax; }
  /// The sort key in a collection list, lower first. `unit` is the one that the item is fitted to, if any.
  int GetSortingNumber(const Shared<guards::Unit>& unit) const;

  ItemData Item;
  /// The item is at its last step.
  bool IsMax = false;
  std::vector<Shared<crafting::Costs>> Cost;
  /// How much the player holds of each entry of `Cost`.
  OrderedMap<Shared<crafting::Costs>, std::int64_t> CostsDictionary;
  ShardProgress Shard;
};

}  // namespace corvane::items
