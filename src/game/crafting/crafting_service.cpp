/*
 * Answers what levelling, upgrading and crafting cost, and how far a guard or pilot is from its
 * next star. The answers are worked out on the client from synced collections and the item
 * catalogue, without a request to the backend. Star upgrades go through a cached StarChains, from
 * which GetUpgradeCost finds the next step; GetShardStanding then turns that answer into the
 * shard, the amount required and the amount held.
 */
#include "game/crafting/crafting_service.h"

#include "game/crafting/model/crafting_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/model/chain_stars.h"
#include "game/items/model/item_leveling_calculator.h"

namespace corvane::crafting {

using items::ItemCategory;
using items::ItemData;

CraftingService::CraftingService(SignalBus& bus, IBackendCraftingModule& module, data::ICloudSyncController& sync,
                                 items::IInventoryController& inventory, items::IGameItemService& catalogue,
                                 guards::ISquadController& squads)
    : _bus(bus), _module(module), _sync(sync), _inventory(inventory), _catalogue(catalogue), _squads(squads) {
  inventory.Subscribe(*this);
  // A change to the collection only drops the cache; the next call to Chains builds it again.
  sync.AddWatcher<EquipmentCraftingDetailsCache>({this, [this] { _chains.reset(); }});
}

// The reference is good only until the cache is dropped or rebuilt, so callers use it at once and
// do not keep it.
const StarChains& CraftingService::Chains() {
  // Watchers hear nothing of the account load, so what was read before it must not be kept.
  if (!_chains || _chains->Steps().empty() || !_sync.IsInitialized()) {
    _chains.emplace(_sync.QueryAll<EquipmentCraftingDetailsCache>());
  }
  return *_chains;
}

std::optional<GetItemLevelCostResponse> CraftingService::GetLevelingCost(const ItemData& item, int targetLevel) {
  const auto rules = _sync.QueryAll<ItemLevelDetailsCache>();
  const auto rule = std::ranges::find_if(rules, [&](const auto& candidate) { return candidate->ItemID == item.Id; });
  const auto base = item.GameItemData.BaseStats ? item.GameItemData.BaseStats : _catalogue.GetItem(item).BaseStats;
  // Both a levelling rule and base stats are needed. The item's own base stats are preferred, and
  // the catalogue's are the fallback.
  if (rule == rules.end() || !base) return std::nullopt;

  const auto cost = items::ItemLevelingCalculator::CalculateCost(**rule, item.Level.value_or(1), targetLevel);
  ItemLevelingCostDetails details{.Cost = cost.Credits};
  details.NewStats.Stats = items::ItemLevelingCalculator::CalculateStats(*base, **rule, targetLevel);
  if (cost.ItemsData.Count > 0) details.Consumables.push_back(_catalogue.Complete(cost.ItemsData));
  return GetItemLevelCostResponse{std::move(details)};
}

// There are three kinds of answer. None means that the item has no upgrade path to speak of:
// unknown, a shard, or a guard or pilot without a step. An answer without details means that
// nothing follows, as at the highest star. Otherwise the details name the next item and its cost.
std::optional<GetItemUpgradeCostResponse> CraftingService::GetUpgradeCost(const ItemData& item) {
  const StarChains::Step step = Chains().StepOf(item.Id);
  if (!step) {
    const items::GSItem entry = _catalogue.Complete(item).GameItemData;
    if (!entry.CategoryID || entry.IsPilotOrGuard() || entry.Category() == ItemCategory::Shard) return std::nullopt;
    return GetItemUpgradeCostResponse{};
  }
  if (step->IsHighestStarRating) return GetItemUpgradeCostResponse{};

  const items::GSItem entry = _catalogue.GetItem(step->NextStarRatingID);
  // The next item carries no Unlocked flag, which GetShardStanding reads as open.
  const ItemData next{.Id = entry.ItemID, .Level = 1, .Count = 1, .GameItemData = entry};
  return GetItemUpgradeCostResponse{UpgradingItemCostDetails{next, step->Cost, step->FeaturedCost}};
}

GetItemCraftingCostResponse CraftingService::GetCraftingCost(const items::GSItem& item) {
  if (item.Category() != ItemCategory::Materials) return {};
  for (const auto& recipe : _sync.QueryAll<BaseCraftingDetailsCollection>()) {
    if (recipe->NewItemId == item.ItemID) return {recipe->Cost};
  }
  return {};
}

std::vector<ItemData> CraftingService::GetShardUpgrades(int shardId) {
  return items::ChainStars(GetItemsRelatedToShard(shardId), _inventory.Inventory().Items);
}

std::vector<items::GSItem> CraftingService::GetItemsRelatedToShard(std::optional<std::int64_t> itemId) {
  const StarChains& chains = Chains();
  const auto step = std::ranges::find_if(chains.Steps(), [&](const StarChains::Step& candidate) {
    // An empty itemId equals no cost's id, so the result is then empty.
    return std::ranges::any_of(candidate->Items(), [&](const auto& cost) { return cost->ItemID == itemId; });
  });
  std::vector<items::GSItem> related;
  if (step == chains.Steps().end()) return related;
  // One matching step is enough to return its whole chain, including stars that use other shards.
  for (const int id : chains.ChainOf((*step)->ItemID)) related.push_back(_catalogue.GetItem(id));
  return related;
}

std::vector<int> CraftingService::GetShardsId(const ItemData& item) {
  std::vector<int> ids;
  if (!_catalogue.Complete(item).GameItemData.IsPilotOrGuard()) return ids;
  const auto& steps = Chains().Steps();
  const auto step = std::ranges::find_if(steps, [&](const StarChains::Step& candidate) {
    // A step matches if it leads to the item or starts from it. In a chain 1, 2, 3, item 3 at the
    // top has no step onward and is found through the step from 2.
    return candidate->NextStarRatingID == item.Id || (candidate->ItemID == item.Id && !candidate->IsHighestStarRating);
  });
  if (step == steps.end()) return ids;
  for (const auto& cost : (*step)->Items()) ids.push_back(cost->ItemID);
  return ids;
}

std::optional<ShardStanding> CraftingService::GetShardStanding(const ItemData& item) {
  const auto answer = GetUpgradeCost(item);
  if (!answer) return std::nullopt;
  return GetShardStanding(item, *answer);
}

// Picks the shard by case: at the top, the one used by the chain; locked or with the next star
// closed, the unlock cost; otherwise, the featured part of the upgrade cost. Price and Next are
// filled only in the last case.
std::optional<ShardStanding> CraftingService::GetShardStanding(const ItemData& item,
                                                               const GetItemUpgradeCostResponse& answer) {
  const items::GSItem entry = _catalogue.Complete(item).GameItemData;
  if (!entry.IsPilotOrGuard()) return std::nullopt;

  const auto& details = answer.CraftingDetails;
  // An entry that carries no unlock flag, such as one made from the catalogue, counts as unlocked.
  ShardStanding standing{.IsUnlocked = item.Unlocked.value_or(true)};
  // A locked entry is never at its top: it shows what unlocks it. So does one whose next star is not yet open.
  standing.IsMax = standing.IsUnlocked && (!details || !details->NewItemData.Id || details->NewItemData.Id == item.Id);
  const bool nextOpen = standing.IsUnlocked && details && details->NewItemData.Unlocked.value_or(true);
  ItemData shard;
  if (standing.IsMax) {
    const std::vector<int> ids = GetShardsId(item);
    if (details) shard.Id = details->FeaturedCost;
    if (!shard.Id && !ids.empty()) shard.Id = ids.front();
  } else if (!nextOpen) {
    if (entry.UnlockCost) shard = ItemData::Create(*entry.UnlockCost);
  } else {
    // With costs of 500 in currency, 20 of item 7 and 5 of item 9, and 7 as the featured cost,
    // Price is the 500 and the shard is item 7 with 20 required.
    for (const auto& cost : details->Cost) {
      if (!standing.Price) standing.Price = cost.As<CurrencyCost>();
      if (const auto pieces = cost.As<ItemCost>(); pieces && !shard.Id && pieces->ItemID == details->FeaturedCost) {
        shard = {.Id = pieces->ItemID, .Count = static_cast<int>(pieces->ItemCount)};
      }
    }
    standing.Next = details->NewItemData;
  }
  // Without a shard there is no standing at all, even for an item known to be at its top.
  if (!shard.Id) return std::nullopt;

  // At the top only the shard's id was set, so Required is 0.
  standing.Required = shard.Count.value_or(0);
  standing.Shard = _catalogue.Complete({.Id = shard.Id, .Count = standing.Required});
  standing.Held = _inventory.GetAvailableItemsCountForPilotAndGuard(_squads.Squad(), standing.Shard, item);
  return standing;
}

}  // namespace corvane::crafting
