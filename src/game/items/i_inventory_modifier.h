#pragma once

#include <vector>

#include "core/event.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// A service whose answers change the inventory. It registers with the inventory controller, which then listens.
class IInventoryModifier {
 public:
  virtual ~IInventoryModifier() = default;

  /// Positive counts add, negative ones remove.
  Event<const std::vector<ItemData>&> OnInventoryModified;
  Event<const std::vector<ItemData>&> OnInventoryItemsChanged;
};

}  // namespace corvane::items
