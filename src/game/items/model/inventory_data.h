#pragma once

#include <vector>

#include "core/fields_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// The player's items, as the character record carries them.
struct InventoryData {
  static void Describe(Fields<InventoryData>& f);

  std::vector<ItemData> BasicItems;
  std::vector<ItemData> UpgradedItems;
};

}  // namespace corvane::items
