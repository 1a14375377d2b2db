#pragma once

#include <any>
#include <optional>

#include "game/items/model/goto_options.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// The data of a `ChangeViewSignal` to `States::Item`. A bare `ItemCategory` or `GotoOptions` will do too.
/// The screen works on the squad's signature unit.
struct ItemViewOnLoadParams {
  items::ItemCategory ItemCategory = items::ItemCategory::Default;
  GotoOptions GoToOption = GotoOptions::None;
  /// Is selected, and decides the category.
  std::optional<ItemData> Item;
};

/// The parameters within a change of screen's data. A bare `GotoOptions` names no category.
ItemViewOnLoadParams ReadItemViewParams(const std::any& data);

/// The category that the screen opens on: one without a list of its own is logged, and weapons are shown.
ItemCategory OpeningCategory(ItemCategory asked);

}  // namespace corvane::items
