#pragma once

#include "game/items/model/item_data.h"

namespace corvane::items {

/// Opens the item information popup.
struct ItemInfoPopupSignal {
  items::ItemData ItemData;
  bool ShowDismantle = false;
};

/// Opens the short item popup.
struct ItemShortInfoPopupSignal {
  items::ItemData ItemData;
};

}  // namespace corvane::items
