#pragma once

#include <optional>

#include "game/items/model/costs_data.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

/// The item screen, as its panels see it.
class IItemHandler {
 public:
  virtual ~IItemHandler() = default;

  /// Storing the squad gives fitted items new equipment ids, so an action asks for its item when it starts.
  virtual const std::optional<ItemData>& SelectedItem() const = 0;

  virtual void EquipItem(const ItemData& item) = 0;
  virtual void UnequipItem(const ItemData& item) = 0;
  /// For an item that another unit wears.
  virtual void SwapItem(const ItemData& item) = 0;
  virtual void UnlockItem(const ItemData& item) = 0;
  virtual void UpgradeItem(const ItemData& item, TransactionRequestPermission permission) = 0;
  virtual void CraftItem(const ItemData& item) = 0;
  virtual void OnItemLeveledUp(const ItemData& item) = 0;
  /// After an action that may have stored the squad, but left the selected item as it was.
  virtual void FollowSquad() = 0;

  // The side panels share one place.
  virtual void ShowFindPanel(const std::optional<ItemData>& item) = 0;
  virtual void ShowCraftComponentPanel(const ItemData& item) = 0;
  virtual void ShowItemMaxLevelComparison() = 0;
};

}  // namespace corvane::items
