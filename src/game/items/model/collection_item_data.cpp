/*
 * Pairs each price of an item's next step with the amount the player holds, then answers from
 * those pairs whether the price is covered and where the item sorts. The constructor fills the map
 * once, so later changes to the inventory or balance do not show. HasAllItems and HasBalance read
 * the map through one helper, and GetSortingNumber builds on both.
 */
#include "game/items/model/collection_item_data.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvane::items {

namespace {

constexpr int LockedWeight = 100'000;
constexpr int StarWeight = 100;
constexpr int MissingItemsWeight = 10;

// Entries of another kind count as covered, so a price without any entry of this kind passes.
template <class Kind>
bool HoldsEvery(const OrderedMap<Shared<crafting::Costs>, std::int64_t>& held) {
  return std::ranges::all_of(held, [](const auto& entry) {
    return !entry.first.template As<Kind>() || entry.second >= entry.first->Amount();
  });
}

}  // namespace

CollectionItemData::CollectionItemData(ItemData item, bool isMax, std::vector<Shared<crafting::Costs>> costs,
                                       const std::vector<ItemData>& availableItems, const backend::GSBalance& balance)
    : Item(std::move(item)), IsMax(isMax), Cost(std::move(costs)) {
  if (Item.GameItemData.UnlockCost) Shard.Item = ItemData::Create(*Item.GameItemData.UnlockCost);

  for (const auto& cost : Cost) {
    if (const auto currency = cost.As<crafting::CurrencyCost>()) {
      CostsDictionary[cost] = balance.Amount(currency->CurrencyType);
    } else if (const auto itemCost = cost.As<crafting::ItemCost>()) {
      const auto available = std::ranges::find(availableItems, std::optional(itemCost->ItemID), &ItemData::Id);
      const int held = available == availableItems.end() ? 0 : available->Count.value_or(0);
      CostsDictionary[cost] = held;
      // The held count stays 0 when the unlocking shard is not among the costs.
      if (Shard.Item && Shard.Item->Id == itemCost->ItemID) Shard.Held = held;
    }
  }
}

bool CollectionItemData::HasAllItems() const {
  return HoldsEvery<crafting::ItemCost>(CostsDictionary);
}

bool CollectionItemData::HasBalance() const {
  return HoldsEvery<crafting::CurrencyCost>(CostsDictionary);
}

int CollectionItemData::GetSortingNumber(const Shared<guards::Unit>& unit) const {
  // Computed wide, since the index and the rating come from outside.
  std::int64_t number = std::numeric_limits<int>::max();
  if (unit) return static_cast<int>(number - unit->Index);
  // Lower sorts first, so each deduction moves the item forward: a locked three-star item short of
  // both items and currency loses 100,000 + 300 + 10 + 1 = 100,311.
  if (!Item.Unlocked.value_or(false)) number -= LockedWeight;
  number -= std::int64_t{StarWeight} * Item.GameItemData.StarRating.value_or(0);
  if (!HasAllItems()) number -= MissingItemsWeight;
  if (!HasBalance()) --number;
  return static_cast<int>(number);
}

}  // namespace corvane::items
