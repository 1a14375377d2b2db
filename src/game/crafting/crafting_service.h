/*
 * Declares the service that prices crafting operations and carries them out. Queries answer at
 * once from synced data, while actions run as coroutines and report through callbacks. The two
 * halves meet in the levelling action, which uses the cost query to work out the consumables
 * spent. The service also acts as an inventory modifier: it keeps no item counts itself but
 * reports changes to the inventory that it subscribes to.
 */
#pragma once

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/object.h"
#include "game/crafting/i_crafting_service.h"
#include "game/crafting/model/star_chains.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/i_inventory_modifier.h"
#include "game/items/items_fwd.h"

namespace corvane::crafting {

class IBackendCraftingModule;

/// A service. Its queries are in crafting_service.cpp, its actions in crafting_actions.cpp.
class CraftingService final : public Object, public ICraftingService, public items::IInventoryModifier {
 public:
  CraftingService(SignalBus& bus, IBackendCraftingModule& module, data::ICloudSyncController& sync,
                  items::IInventoryController& inventory, items::IGameItemService& catalogue,
                  guards::ISquadController& squads);

  // The item is copied before any waiting starts, so the caller's reference need not outlive the
  // call. A call during another levelling is ignored.
  void LevelItem(Permission permission, const items::ItemData& item, int targetLevel,
                 backend::OnSuccess<LevelItemResponse> callback, OnFailure onFailure) override;
  void UpgradeItem(Permission permission, const items::ItemData& item,
                   backend::OnSuccess<UpgradeUniqueItemResponse> callback, OnFailure onFailure) override;
  void UpgradeEquipment(Permission permission, const items::ItemData& item,
                        backend::OnSuccess<UpgradeEquipmentResponse> callback, OnFailure onFailure) override;
  void CraftNewItem(Permission permission, const items::ItemData& item,
                    backend::OnSuccess<CraftNewItemResponse> callback, OnFailure onFailure) override;

  // Empty when the item has no levelling rule or no base stats.
  std::optional<GetItemLevelCostResponse> GetLevelingCost(const items::ItemData& item, int targetLevel) override;
  // No value and a value without details differ: the first says that there is no upgrade to ask
  // about, the second that no further star follows.
  std::optional<GetItemUpgradeCostResponse> GetUpgradeCost(const items::ItemData& item) override;
  GetItemCraftingCostResponse GetCraftingCost(const items::GSItem& item) override;
  std::vector<items::ItemData> GetShardUpgrades(int shardId) override;
  std::vector<items::GSItem> GetItemsRelatedToShard(std::optional<std::int64_t> itemId) override;
  std::vector<int> GetShardsId(const items::ItemData& item) override;
  std::optional<ShardStanding> GetShardStanding(const items::ItemData& item) override;
  /// The same, read from a given answer to the upgrade cost.
  std::optional<ShardStanding> GetShardStanding(const items::ItemData& item, const GetItemUpgradeCostResponse& answer);

 private:
  const StarChains& Chains();

  // The coroutines take their arguments by value, because a reference could dangle once the first
  // wait returns control to the caller.
  Async<> Level(Permission permission, items::ItemData item, int targetLevel,
                backend::OnSuccess<LevelItemResponse> callback, OnFailure onFailure);
  Async<> UpgradeUnique(Permission permission, items::ItemData item,
                        backend::OnSuccess<UpgradeUniqueItemResponse> callback, OnFailure onFailure);
  Async<> UpgradePiece(Permission permission, items::ItemData item,
                       backend::OnSuccess<UpgradeEquipmentResponse> callback, OnFailure onFailure);
  Async<> Craft(Permission permission, items::ItemData item, backend::OnSuccess<CraftNewItemResponse> callback,
                OnFailure onFailure);
  /// The item as the backend knows it; none when the squad could not be stored.
  Async<std::optional<items::ItemData>> StoreEditedSquad(items::ItemData item);
  // Shows the error to the player and then runs the caller's failure callback, in that order.
  void Fail(const backend::GSError& error, const OnFailure& onFailure);

  void ApplyLevelling(const items::ItemData& old, const Shared<LevelItemDetails>& details);
  // Takes the old item by value, as its copy becomes the delta that removes one piece.
  void ApplyUpgrade(items::ItemData old, const Shared<UpgradingItemDetails>& details);
  // Expects details that are not null. The given deltas come first, followed by the new item and
  // the items spent.
  void ReportNewItem(std::vector<items::ItemData> deltas, const Shared<UpgradingItemDetails>& details);

  // The service owns none of these, so they must all outlive it.
  SignalBus& _bus;
  IBackendCraftingModule& _module;
  data::ICloudSyncController& _sync;
  items::IInventoryController& _inventory;
  items::IGameItemService& _catalogue;
  guards::ISquadController& _squads;
  // Built on first use and dropped when the upgrade records change. It is not kept while it is
  // empty or the sync is not yet initialised.
  std::optional<StarChains> _chains;
  // True from the start of storing the squad until the levelling answer arrives, not while the
  // callbacks run.
  bool _isLevelling = false;
};

}  // namespace corvane::crafting
