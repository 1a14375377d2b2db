#pragma once

#include <optional>

#include "game/items/model/item_data.h"

namespace corvane::items {

/// The mode that the item screen opens in; `None` is the equip mode.
enum class GotoOptions { None, LevelUp, Upgrade, Dismantle };

/// The data of a `ChangeViewSignal` to `States::Item`. A bare `ItemCategory` or `GotoOptions` will do too.
/// The screen works on the squad's signature unit.
struct ItemViewOnLoadParams {
  items::ItemCategory ItemCategory = items::ItemCategory::Default;
  GotoOptions GoToOption = GotoOptions::None;
  /// Is selected, and decides the category.
  std::optional<ItemData> Item;
};

}  // namespace corvane::items
