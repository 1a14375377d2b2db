#pragma once

#include <optional>
#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/ref.h"
#include "core/shared.h"
#include "game/crafting/crafting_fwd.h"
#include "game/guards/model/squad.h"
#include "game/items/i_inventory_modifier.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

struct Inventory {
  /// Each with its catalogue entry. Counts include the copies that are fitted to units.
  std::vector<ItemData> Items;
};

/// An `Object` that follows the inventory. A destroyed one drops out by itself.
class IInventoryObserver {
 public:
  virtual ~IInventoryObserver() = default;

  /// `changes` is what was just applied: the whole list after a load, and nothing when it was emptied.
  virtual void UpdateInventory(const std::vector<ItemData>& changes) = 0;
};

/// The client's copy of the player's items.
class IInventoryController {
 public:
  virtual ~IInventoryController() = default;

  /// `Subscribe(*this)`. A second subscription changes nothing.
  virtual void Subscribe(IInventoryModifier& modifier) = 0;
  virtual void Subscribe(IInventoryObserver& observer) = 0;
  virtual void Unsubscribe(IInventoryModifier& modifier) = 0;
  virtual void Unsubscribe(IInventoryObserver& observer) = 0;

  /// Asks the backend for the whole inventory again.
  virtual void Reload() = 0;
  /// The same without a blocker or a notice. An answer that does not come changes nothing.
  virtual Async<> ReloadQuietly() = 0;
  virtual void Clear() = 0;

  virtual const items::Inventory& Inventory() const = 0;
  virtual std::vector<ItemData> GetItemsByCategory(ItemCategory category) const = 0;

  // The counts leave out the copies that `squad`, if given, wears. They can be negative.

  /// The copies of the item's level; 0 for a fitted item.
  virtual int GetAvailableItemCountDismantling(const Shared<guards::Squad>& squad, const ItemData& toConsume) const = 0;
  /// The copies below `targetLevel`, less `original` (the item being levelled) unless that is fitted. Without a target
  /// level every copy counts, fitted or not.
  virtual int GetAvailableItemsCount(const Shared<guards::Squad>& squad, const ItemData& toConsume,
                                     const std::optional<ItemData>& original = {},
                                     std::optional<int> targetLevel = {}) const = 0;
  /// The shards towards the next star of `original`.
  virtual int GetAvailableItemsCountForPilotAndGuard(const Shared<guards::Squad>& squad, const ItemData& toConsume,
                                                     const std::optional<ItemData>& original) const = 0;

  /// Spends the shards that unlock a guard or a pilot. After a failure `onUnlock` is not called.
  virtual void Unlock(TransactionRequestPermission permission, const ItemData& item,
                      Callback<void(const ItemData&)> onUnlock) = 0;
  virtual void GetCollection(Callback<void(Shared<crafting::GetUniqueItemsResponse>)> onGetCollection) = 0;
};

}  // namespace corvane::items
