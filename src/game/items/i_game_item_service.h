#pragma once

#include <cstdint>
#include <optional>

#include "game/items/model/gs_item.h"

namespace corvane::items {

/// The item catalogue.
class IGameItemService {
 public:
  virtual ~IGameItemService() = default;

  /// An entry without an `ItemID` when no item matches.
  virtual GSItem GetItem(std::optional<std::int64_t> itemId) = 0;
};

}  // namespace corvane::items
