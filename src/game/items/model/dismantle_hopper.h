#pragma once

#include <vector>

#include "game/items/model/item_data.h"

namespace corvane::items {

/// The stacks that the player has set aside for dismantling, in the order of their first arrival.
class DismantleHopper {
 public:
  static constexpr int Capacity = 20;

  /// False, and no change, when that would make one stack too many.
  bool Add(ItemData item, int count);
  void Remove(const ItemData& item, int count);
  void Clear() { _stacks.clear(); }

  bool IsEmpty() const { return _stacks.empty(); }
  /// The pieces of that id and level.
  int CountOf(const ItemData& item) const;
  /// Each with the count that was set aside.
  const std::vector<ItemData>& Stacks() const { return _stacks; }

 private:
  std::vector<ItemData> _stacks;
};

}  // namespace corvane::items
