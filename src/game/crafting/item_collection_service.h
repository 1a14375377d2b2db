#pragma once

#include <map>
#include <vector>

#include "core/event.h"
#include "core/object.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/data/data_fwd.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/model/collection_item_data.h"

namespace corvane::crafting {

/// The player's guards and pilots, one entry a star chain, with what each needs next. A service, bound as its own type.
class ItemCollectionService final : public Object, public IItemCollectionService, public items::IInventoryObserver {
 public:
  ItemCollectionService(items::IInventoryController& inventory, data::ICloudSyncController& sync,
                        backend::ICharacterController& character);

  /// By rising stars, locked ones first.
  Entries GenerateCollectionItemData(items::ItemCategory category, bool force = false) override;
  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  // Those with enough shards for their unlock or their next star.
  int PilotsThatCanUpgraded() { return CountUpgradable(items::ItemCategory::Pilot); }
  int GuardsThatCanUpgraded() { return CountUpgradable(items::ItemCategory::Guard); }
  int ItemsThatCanUpgraded() { return PilotsThatCanUpgraded() + GuardsThatCanUpgraded(); }

  Event<> OnItemCollectionChanged;

 private:
  Entries Build(items::ItemCategory category) const;
  int CountUpgradable(items::ItemCategory category);
  void OnChanged();

  items::IInventoryController& _inventory;
  data::ICloudSyncController& _sync;
  backend::ICharacterController& _character;
  /// Dropped at every change, and built again when next asked for.
  std::map<items::ItemCategory, Entries> _collectionItem;
};

}  // namespace corvane::crafting
