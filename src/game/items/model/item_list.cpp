/*
 * Orders the item screen by giving each entry one number, sorting by it, and then placing locked
 * pilots around the owned items. The number range is split into bands for worn, locked and free
 * items; power and stars are subtracted within a band, so stronger items come first. The rest
 * steps through the listed categories and finds an item again in a list.
 */
#include "game/items/model/item_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>

namespace corvane::items {
namespace {

constexpr std::int64_t LastNumber = std::numeric_limits<int>::max();
// Two thirds of the range, 1431655765: behind the starting points of worn items, ahead of that of
// free ones.
constexpr std::int64_t LockedPilotStart = LastNumber / 3 * 2 + 1;
constexpr int FittedPowerWeight = 100;
constexpr int FreePowerWeight = 10000;
constexpr int StarWeight = 10;

float ModifierOf(const ItemData& pilot) {
  return pilot.GameItemData.PowerModifier.value_or(0);
}

std::int64_t WeighedPower(const ItemData& item, int weight) {
  // The modifier is weighted before it is cut to a whole number, so its fraction still counts:
  // 1.25 at weight 10000 gives 12500. Other items have their power floored first.
  if (item.Category() == ItemCategory::Pilot) return static_cast<std::int64_t>(ModifierOf(item) * float(weight));
  if (!item.Level) return 0;
  return static_cast<std::int64_t>(std::floor(GSItemExtension::CalculatePower(item.GameItemData, *item.Level))) *
         weight;
}

std::optional<int> FindFirst(const ItemList& list, auto matches) {
  const auto found = std::ranges::find_if(list, matches, &ItemListEntry::Item);
  return found == list.end() ? std::nullopt : std::optional(int(found - list.begin()));
}

}  // namespace

bool IsListed(ItemCategory category) {
  return std::ranges::count(ListedCategories, category) > 0;
}

ItemCategory StepCategory(ItemCategory category, int step, bool dismantling) {
  const auto count = std::ssize(ListedCategories);
  const auto position = std::ranges::find(ListedCategories, category) - ListedCategories.begin();
  // Adding `count` keeps the index from going negative: one step back from the first category is
  // (0 - 1 + 5) % 5 = 4, the last one.
  const ItemCategory next = ListedCategories[(position + step + count) % count];
  // As `step` is 1 or -1, one more step always leaves the pilots, so this recurses once at most.
  return dismantling && next == ItemCategory::Pilot ? StepCategory(next, step, dismantling) : next;
}

bool IsLockedPilot(const ItemData& item) {
  // A pilot without the flag counts as unlocked here; `WithLockedPilots` reads a missing flag in
  // the collection as locked.
  return item.Category() == ItemCategory::Pilot && !item.Unlocked.value_or(true);
}

int GetSortingNumber(const ItemListEntry& entry) {
  const ItemData& item = entry.Item;
  const std::int64_t start = IsLockedPilot(item)
                                 ? LockedPilotStart - std::int64_t(std::floor(ModifierOf(item))) * FittedPowerWeight
                                 : LastNumber;
  // A free item of power 500 with 3 stars gets 2147483647 - 5000000 - 30 = 2142483617.
  std::int64_t number = start - WeighedPower(item, FreePowerWeight);
  if (entry.Wearer != Wearer::None) {
    // Worn items start at half the range, the signature unit's at about a quarter. This replaces
    // the free number rather than adjusting it.
    number =
        start / 2 - (entry.Wearer == Wearer::SignatureUnit ? start / 4 : 0) - WeighedPower(item, FittedPowerWeight);
  }
  number -= std::int64_t{item.GameItemData.StarRating.value_or(0)} * StarWeight;
  // The sums are made in 64 bits and clamped, so that extreme power cannot wrap round to the other
  // end of the list.
  return int(std::clamp<std::int64_t>(number, std::numeric_limits<int>::min(), LastNumber));
}

ItemList SortItemList(ItemList entries) {
  // Entries are large: sort their numbers, with the position to break ties, and move each entry once.
  std::vector<std::pair<int, std::size_t>> order;
  order.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) order.emplace_back(GetSortingNumber(entries[i]), i);
  // Positions are unique, so entries with equal numbers keep their incoming order.
  std::ranges::sort(order);

  ItemList sorted;
  sorted.reserve(entries.size());
  for (const auto& [number, position] : order) sorted.push_back(std::move(entries[position]));
  return sorted;
}

ItemList WithLockedPilots(ItemList owned, const std::vector<CollectionItemData>& collection) {
  ItemList ready;
  ItemList waiting;
  // Each pilot goes in before the first weaker one, hence after its equals. Going backwards
  // therefore leaves pilots of equal modifier in reverse collection order.
  for (const CollectionItemData& pilot : std::views::reverse(collection)) {
    if (pilot.Item.Unlocked.value_or(false)) continue;
    ItemList& group = pilot.HasAllItems() ? ready : waiting;
    const auto weaker = std::ranges::find_if(
        group, [&](const ItemListEntry& entry) { return ModifierOf(entry.Item) < ModifierOf(pilot.Item); });
    // The flag is set on the inserted copy, so that `IsLockedPilot` recognises it even where the
    // collection left it unset.
    group.insert(weaker, {pilot.Item})->Item.Unlocked = false;
  }
  owned.insert(owned.begin(), ready.begin(), ready.end());
  owned.insert(owned.end(), waiting.begin(), waiting.end());
  return owned;
}

std::optional<int> FindInList(const ItemList& list, const ItemData& item) {
  if (!item.Id) return {};
  // The exact match needs a pass of its own: the looser rule could otherwise stop at an earlier
  // entry of the same id.
  if (const auto same = FindFirst(list, [&](const ItemData& listed) { return listed == item; })) return same;
  return FindFirst(list, [&](const ItemData& listed) {
    if (listed.Id != item.Id) return false;
    // A pilot matches by id whatever its level or fitting; another item must have the same level
    // and be free.
    return listed.Category() == ItemCategory::Pilot || (listed.Level == item.Level && !listed.IsEquipped());
  });
}

}  // namespace corvane::items
