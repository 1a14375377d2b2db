/*
 * Condenses the held items of one category into a list with one entry for each star chain, and
 * caches that list by category. An unlocked item takes its next cost from the synced crafting
 * steps, a locked one from its own unlock cost. The shard in that cost ties items of one chain
 * together, and the better item stays. A change in the inventory or in the steps empties the cache
 * and then raises the event, so lists are rebuilt only on demand.
 */
#include "game/crafting/item_collection_service.h"

#include "game/backend/account/i_character_controller.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"

namespace corvane::crafting {
namespace {

using items::CollectionItemData;
using items::ItemCategory;
using items::ItemData;

/// What an entry's next step costs. The shard is what tells one chain from another.
struct Requirement {
  // Without a shard the item matches no earlier entry, so it gets an entry of its own.
  std::optional<int> ShardId;
  std::vector<Shared<Costs>> Cost;
  bool IsMax = false;
};

// Finds the step that starts at the item and the one that leads to it, taking the first match of
// each. None if the item occurs in neither role, which keeps it out of the collection.
std::optional<Requirement> GetShardRequirement(const ItemData& item,
                                               const std::vector<Shared<EquipmentCraftingDetails>>& steps) {
  Shared<EquipmentCraftingDetails> own;
  Shared<EquipmentCraftingDetails> leading;
  for (const auto& step : steps) {
    if (!own && step->ItemID == item.Id) own = step;
    if (!leading && step->NextStarRatingID == item.Id) leading = step;
  }
  const auto step = own ? own : leading;
  if (!step) return std::nullopt;
  // A top item has no next star to pay for, so it carries the price of the step that led to it.
  // That keeps its shard among the costs, where `CostsShard` looks for it. Without a leading step
  // the list is empty.
  if (step->IsHighestStarRating) {
    return Requirement{step->FeaturedCost, leading ? leading->Cost : std::vector<Shared<Costs>>(), true};
  }
  // Only the item costs are passed on; currency costs of the step are dropped here.
  const auto pieces = step->Items();
  return Requirement{step->FeaturedCost, {pieces.begin(), pieces.end()}};
}

// Wraps the single unlock cost as a one-entry price, so locked and unlocked items can be compared
// by the same shard test. An item without an unlock cost is left out of the collection.
std::optional<Requirement> GetUnlockRequirement(const ItemData& item) {
  const auto& cost = item.GameItemData.UnlockCost;
  if (!cost) return std::nullopt;
  const int shardId = static_cast<int>(cost->ItemID);
  return Requirement{shardId, {MakeShared<ItemCost>(shardId, cost->ItemCount)}};
}

// Searches the whole price of the entry, not just its first cost. An empty `shardId` equals no
// item id, so the result is then false.
bool CostsShard(const CollectionItemData& entry, std::optional<int> shardId) {
  return std::ranges::any_of(items::KelmarExtensions::GetItemCosts(entry.Cost),
                             [&](const auto& cost) { return cost->ItemID == shardId; });
}

// False when the left item has no rating, so in `Build` an unrated unlocked item replaces the
// known entry.
bool HasFewerStars(const ItemData& left, const ItemData& right) {
  return left.GameItemData.StarRating && left.GameItemData.StarRating < right.GameItemData.StarRating;
}

// Orders by stars, then locked before unlocked, then by the summed amounts of `CostsDictionary`,
// all rising.
auto SortKey(const CollectionItemData& entry) {
  std::int64_t held = 0;
  for (const auto& [cost, amount] : entry.CostsDictionary) held += amount;
  return std::tuple(entry.Item.GameItemData.StarRating, entry.Item.Unlocked, held);
}

}  // namespace

ItemCollectionService::ItemCollectionService(items::IInventoryController& inventory, data::ICloudSyncController& sync,
                                             backend::ICharacterController& character)
    : _inventory(inventory), _sync(sync), _character(character) {
  inventory.Subscribe(*this);
  sync.AddWatcher<EquipmentCraftingDetailsCache>({this, &ItemCollectionService::OnChanged});
}

void ItemCollectionService::UpdateInventory(const std::vector<ItemData>&) {
  OnChanged();
}

void ItemCollectionService::OnChanged() {
  // Clear before raising the event: a handler that asks for the list at once would otherwise get
  // the old one.
  _collectionItem.clear();
  OnItemCollectionChanged();
}

ItemCollectionService::Entries ItemCollectionService::GenerateCollectionItemData(ItemCategory category, bool force) {
  // An empty list counts as not yet built, so a category without entries is built again at each
  // call. The caller receives a copy, which a later change does not touch.
  Entries& entries = _collectionItem[category];
  if (force || entries.empty()) entries = Build(category);
  return entries;
}

int ItemCollectionService::CountUpgradable(ItemCategory category) {
  return static_cast<int>(
      std::ranges::count_if(GenerateCollectionItemData(category), &CollectionItemData::CanUpgradeOrCraft));
}

ItemCollectionService::Entries ItemCollectionService::Build(ItemCategory category) const {
  Entries entries;
  if (category == ItemCategory::Shard) return entries;

  const auto steps = _sync.QueryAll<EquipmentCraftingDetailsCache>();
  const auto& held = _inventory.Inventory().Items;
  for (const ItemData& item : held) {
    if (item.Category() != category) continue;
    const bool isUnlocked = item.Unlocked.value_or(false);
    const auto next = isUnlocked ? GetShardRequirement(item, steps) : GetUnlockRequirement(item);
    if (!next) continue;

    CollectionItemData entry(item, next->IsMax, next->Cost, held, _character.Balances());
    const auto known =
        std::ranges::find_if(entries, [&](const auto& other) { return CostsShard(other, next->ShardId); });
    if (known == entries.end()) {
      // The first item of a chain is taken whether locked or not. Later a locked item never
      // replaces it, and an unlocked one does unless it has fewer stars. With 3 stars held first
      // and 4 next, the 4 takes over; in the reverse order the 4 stays.
      entries.push_back(std::move(entry));
    } else if (isUnlocked && !HasFewerStars(item, known->Item)) {
      *known = std::move(entry);
    }
  }
  // The stable sort keeps entries with equal keys in inventory order.
  std::ranges::stable_sort(entries, {}, &SortKey);
  return entries;
}

}  // namespace corvane::crafting
