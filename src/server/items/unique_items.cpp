/*
 * Presents the guards and pilots of a character beside the ordinary stacks, and shapes item
 * rewards before they are granted. HeldStarOf is the common question: the lists use its answer to
 * mark an entry as unlocked, and ShapeReward uses it to choose between a first star and shards.
 * What is held is read from the Inventory each time, so there is no separate record of unlocking.
 */
#include "server/items/unique_items.h"

#include "core/fields.h"
#include "game/backend/model/character_data.h"
#include "game/crafting/model/crafting_details.h"
#include "game/crafting/model/crafting_responses.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/player.h"
#include "server/frame/request.h"
#include "server/items/catalogue.h"

namespace corvane::server {
namespace {

using items::ItemData;

/// One entry for every guard and pilot of the game: the client lists no other.
std::vector<ItemData> UniqueItemsOf(const Catalogue& catalogue, const Player& player) {
  std::vector<ItemData> entries;
  for (const items::GSItem& item : catalogue.Items()) {
    // Only first stars start an entry, which gives one for each chain.
    if (!item.IsPilotOrGuard() || item.StarRating != 1) continue;
    const auto held = HeldStarOf(catalogue, player, *item.ItemID);
    // For a chain 10, 11, 12 of which 11 is held, the entry is 11 with count 1. With none held it
    // is 10 with count 0, and locked.
    entries.push_back(
        {.Id = held ? held : item.ItemID, .Level = 1, .Count = held ? 1 : 0, .Unlocked = held.has_value()});
  }
  return entries;
}

items::InventoryData InventoryOf(const Request& request, const Player& player) {
  const Catalogue catalogue(request.GetContent());
  items::InventoryData data{.UpgradedItems = UniqueItemsOf(catalogue, player)};
  for (const Inventory::Stack& stack : player.State<Inventory>().Stacks) {
    // An item that has left the content stays stored, and is only not shown.
    const items::GSItem item = catalogue.FindItem(stack.ItemId);
    // Guards and pilots are left out here because UpgradedItems already lists them.
    if (item.ItemID && !item.IsPilotOrGuard())
      data.BasicItems.push_back({.Id = stack.ItemId, .Level = stack.Level, .Count = stack.Count});
  }
  return data;
}

void GetInventory(Request& request) {
  request.Reply(InventoryOf(request, request.GetPlayer()));
}

void GetUniqueItems(Request& request) {
  const Catalogue catalogue(request.GetContent());
  const Player& player = request.GetPlayer();
  crafting::GetUniqueItemsResponse response;
  for (const ItemData& entry : UniqueItemsOf(catalogue, player)) {
    if (entry.Unlocked == false && !request.Flag("includeLocked")) continue;
    // The entry's id is the held star, not always the first, so the costs below are those of that
    // star.
    const items::GSItem& item = catalogue.Item(*entry.Id);
    const ItemData shards = ItemData::Create(item.UnlockCost.value());
    (item.Category() == items::ItemCategory::Pilot ? response.Pilots : response.Guards)
        .push_back({.ItemId = *entry.Id,
                    .Count = *entry.Count,
                    .Unlocked = *entry.Unlocked,
                    .Progress = player.State<Inventory>().Count(*shards.Id),
                    .Cost = shards,
                    .UpgradeCost = catalogue.FindStep(*entry.Id)->Cost});
  }
  request.Reply(response);
}

void AddInventory(Request& request, const CharacterDataWanted& wanted) {
  wanted.Data.InventoryData = InventoryOf(request, wanted.Who);
}

/// Turns an item reward into one that the inventory can hold.
void ShapeReward(Request& request, const GrantingReward& granting) {
  // Rewards of other kinds pass unchanged; an item reward is edited in place.
  const auto reward = granting.What.As<items::ItemReward>();
  if (!reward) return;
  const Catalogue catalogue(request.GetContent());
  const items::GSItem& item = catalogue.Item(reward->Id);
  // An item without level details is kept at level 1, so that its copies do not spread over
  // several stacks.
  if (catalogue.FindLevelDetails(reward->Id) == nullptr) reward->Level = 1;
  if (!item.IsPilotOrGuard()) return;

  // Each copy becomes a full unlock cost: two copies of a held guard that costs 30 shards arrive
  // as 60 shards.
  if (HeldStarOf(catalogue, granting.Who, reward->Id)) {
    const ItemData shards = ItemData::Create(item.UnlockCost.value());
    reward->Id = *shards.Id;
    reward->Count *= *shards.Count;
  } else {
    // The client unlocks the entry that it has, which is the first star's.
    reward->Id = catalogue.Chain(reward->Id).front();
    // However many are granted, a locked one is added once, since the inventory holds a single
    // star of each.
    reward->Count = 1;
  }
}

}  // namespace

std::optional<int> HeldStarOf(const Catalogue& catalogue, const Player& player, int itemId) {
  const auto& inventory = player.State<Inventory>();
  for (const int star : catalogue.Chain(itemId)) {
    if (inventory.Count(star) > 0) return star;
  }
  return std::nullopt;
}

CORVANE_SERVER_AREA("items", area) {
  area.Event("GET_INVENTORY", &GetInventory);
  area.Event("GET_UNIQUE_ITEMS", &GetUniqueItems);
  area.On(&AddInventory);
  area.On(&ShapeReward);
}

}  // namespace corvane::server
