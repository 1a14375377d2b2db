#pragma once

#include <vector>

#include "core/ref.h"
#include "engine/engine_fwd.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// A component that fills a tab of the item information popup: the upgrader, or the dismantler.
class IItemInfoPane {
 public:
  virtual ~IItemInfoPane() = default;

  /// The popup's item, or its card, has changed.
  virtual void SetItem(const ItemData& item) = 0;
  /// The rectangles of the popup's card that hold the item's stat lines.
  virtual void SetStatsContainers(const std::vector<Ref<engine::SceneObject>>& /*containers*/) {}
  /// Whether equipment is offered its next star as well as its levels.
  virtual bool OffersEquipmentStars() const { return false; }
};

}  // namespace corvane::items
