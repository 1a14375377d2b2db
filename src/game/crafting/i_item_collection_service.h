#pragma once

#include <vector>

#include "game/items/model/collection_item_data.h"

namespace corvane::crafting {

/// The player's guards and pilots, one entry a star chain, with what each needs next.
class IItemCollectionService {
 public:
  using Entries = std::vector<items::CollectionItemData>;

  virtual ~IItemCollectionService() = default;

  /// By rising stars, locked ones first. `force` builds the list anew.
  virtual Entries GenerateCollectionItemData(items::ItemCategory category, bool force = false) = 0;
};

}  // namespace corvane::crafting
