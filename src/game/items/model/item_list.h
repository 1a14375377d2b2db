#pragma once

#include <optional>
#include <vector>

#include "game/items/model/collection_item_data.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

// What the item screen lists, and in which order.

enum class Wearer { None, OtherUnit, SignatureUnit };

struct ItemListEntry {
  ItemData Item;
  items::Wearer Wearer = Wearer::None;
  /// The guard of the unit that wears it.
  std::optional<int> GuardId;
};

using ItemList = std::vector<ItemListEntry>;

/// The categories that the screen shows, in the order of its arrows.
inline constexpr std::array ListedCategories{ItemCategory::Pilot, ItemCategory::Weapon, ItemCategory::Armour,
                                             ItemCategory::Core, ItemCategory::Sensor};

bool IsListed(ItemCategory category);
/// One `step` (1 or -1) along those categories, round the end. Pilots cannot be dismantled, and are then passed over.
ItemCategory StepCategory(ItemCategory category, int step, bool dismantling);

bool IsLockedPilot(const ItemData& item);

/// Lower comes first: the signature unit's item, those of other units, then the free ones; each by power, then stars.
int GetSortingNumber(const ItemListEntry& entry);
ItemList SortItemList(ItemList entries);
/// Puts the locked pilots that can be unlocked before the list and the other locked ones after it, strongest first.
ItemList WithLockedPilots(ItemList owned, const std::vector<CollectionItemData>& collection);

/// The position of that very item; else of the free stack of its id and level; else, for a pilot, of that id.
std::optional<int> FindInList(const ItemList& list, const ItemData& item);

}  // namespace corvane::items
