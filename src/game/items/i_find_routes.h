#pragma once

#include <vector>

#include "core/callback.h"
#include "core/event.h"
#include "game/items/model/find_route.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// Turns the places where an item is found into what the player can do about them right now.
class IFindRoutes {
 public:
  using Routes = std::vector<FindRoute>;

  virtual ~IFindRoutes() = default;

  /// The locked ones come last. Without `dismantle`, that route opens the item screen.
  virtual Routes RoutesTo(const ItemData& item, Callback<void()> dismantle) = 0;

  /// Routes that were handed out may be out of date.
  Event<> OnChanged;
};

}  // namespace corvane::items
