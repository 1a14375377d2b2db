#pragma once

#include "core/callback.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// Asks how many pieces of a stack to move into the hopper, or out of it.
struct ItemTransferPopupSignal {
  ItemData Stack;
  /// Gets 0 when the player backs out.
  Callback<void(int)> OnResult;
};

}  // namespace corvane::items
