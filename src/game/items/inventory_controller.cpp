/*
 * Keeps the player's inventory as one list of entries, in step with the backend. The list is
 * replaced as a whole when character data or an inventory answer arrives, and edited in place when
 * a modifier reports. Reports come in two kinds: deltas, which are added to or taken from the
 * counts, and states, whose counts are new totals. Observers get the full list after a load and
 * the changed items after a report. The availability queries subtract what the squad wears,
 * because the entries do not keep track of that themselves.
 */
#include "game/items/inventory_controller.h"

#include <algorithm>
#include <set>

#include "core/log.h"
#include "core/signal_bus.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/model/character_data.h"
#include "game/backend/modules/i_equipment_module.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/tutorial/model/tutorial_signals.h"

namespace corvane::items {
namespace {

constexpr Logger InventoryLog("InventoryController: ");

/// Such an item has one entry, whatever its level.
bool IsLevelless(const ItemData& entry) {
  return entry.GameItemData.IsPilotOrGuard() || entry.Category() == ItemCategory::Shard;
}

void LogChange(std::string_view action, const ItemData& item) {
  InventoryLog.Info("{} item - id:{} - count:{} - level:{} - equipmentID:{}", action, item.IdOrNone(),
                    item.Count.value_or(0), item.Level.value_or(0), item.EquipmentId);
}

// Sums counts, not entries: two passing entries of 3 and 4 give 7, and an entry without a count
// adds nothing.
template <class Test>
int CountHeld(const std::vector<ItemData>& entries, const ItemData& item, Test passes) {
  int count = 0;
  for (const ItemData& entry : entries) {
    if (entry.Id == item.Id && passes(entry)) count += entry.Count.value_or(0);
  }
  return count;
}

/// The fitted copies other than `item` itself.
template <class Test>
int CountFitted(const Shared<guards::Squad>& squad, const ItemData& item, Test passes) {
  if (!squad) return 0;
  // A set, so an equipment identifier met in two slots counts once, and the item's own one can be
  // erased whether or not it was found.
  std::set<std::string> fittings;
  for (const auto& unit : squad->Units) {
    for (const auto& slot : unit->GetItemDataEnumerator()) {
      if (slot && slot->Id == item.Id && slot->IsEquipped() && passes(*slot)) fittings.insert(slot->EquipmentId);
    }
  }
  fittings.erase(item.EquipmentId);
  return static_cast<int>(fittings.size());
}

}  // namespace

// Character data on the bus fills the inventory without a call to `Reload`, a logout empties it,
// and a change of the synced items renews the catalogue part of the entries.
InventoryController::InventoryController(backend::IGS_EquipmentModule& equipment,
                                         crafting::IBackendCraftingModule& crafting, IGameItemService& catalogue,
                                         SignalBus& bus)
    : _equipment(equipment), _crafting(crafting), _catalogue(catalogue), _bus(bus) {
  bus.Subscribe(this, &InventoryController::OnCharacterData);
  bus.Subscribe<backend::PlayerLoggedOutSignal>({this, &InventoryController::Clear});
  bus.Subscribe<data::CloudSyncGameItemCollectionChanged>({this, &InventoryController::RefreshCatalogueEntries});
}

// Detaches first, so that the deltas of a modifier subscribed twice are not applied twice.
void InventoryController::Subscribe(IInventoryModifier& modifier) {
  Unsubscribe(modifier);
  modifier.OnInventoryModified += {this, &InventoryController::OnModified};
  modifier.OnInventoryItemsChanged += {this, &InventoryController::OnItemsChanged};
}

void InventoryController::Unsubscribe(IInventoryModifier& modifier) {
  modifier.OnInventoryModified.RemoveAll(*this);
  modifier.OnInventoryItemsChanged.RemoveAll(*this);
}

void InventoryController::Subscribe(IInventoryObserver& observer) {
  const decltype(_observers)::Listener listener(&observer, &IInventoryObserver::UpdateInventory);
  if (!_observers.Contains(listener)) _observers += listener;
}

void InventoryController::Unsubscribe(IInventoryObserver& observer) {
  _observers -= {&observer, &IInventoryObserver::UpdateInventory};
}

// The present entries stay in place until an answer arrives.
void InventoryController::Reload() {
  _equipment.GetInventory(
      {this,
       [this](Shared<GetInventoryResponse> response) { SetupItems(response->BasicItems, response->UpgradedItems); }},
      {});
}

// An answer without data leaves the inventory as it is.
Async<> InventoryController::ReloadQuietly() {
  const auto answer = co_await _equipment.GetInventoryAsync();
  if (answer.Data) SetupItems(answer.Data->BasicItems, answer.Data->UpgradedItems);
}

// The observers stay subscribed and receive an empty list.
void InventoryController::Clear() {
  _inventory.Items.clear();
  _observers({});
}

// Character data without an inventory counts as an empty one, so it clears what was held.
void InventoryController::OnCharacterData(const Shared<backend::CharacterData>& character) {
  const InventoryData sent = character->InventoryData.value_or(InventoryData{});
  SetupItems(sent.BasicItems, sent.UpgradedItems);
}

// Observers are called twice, with the empty list from `Clear` and then with the full one. The
// upgraded items go last, so `Add` and `Consume`, which search from the back, reach them first.
void InventoryController::SetupItems(const std::vector<ItemData>& basic, const std::vector<ItemData>& unique) {
  Clear();
  _inventory.Items = basic;
  _inventory.Items.insert(_inventory.Items.end(), unique.begin(), unique.end());
  RefreshCatalogueEntries();
}

// Also runs by itself when the synced items change, since each entry keeps the catalogue data it
// was given earlier.
void InventoryController::RefreshCatalogueEntries() {
  for (ItemData& entry : _inventory.Items) entry.GameItemData = _catalogue.GetItem(entry.Id);
  // A copy, since an observer may cause further changes.
  _observers(std::vector(_inventory.Items));
}

// Takes the list by value because each delta is completed in place, and the observers receive the
// completed ones. The sign of the count decides: 3 adds three, -2 consumes two, and 0 or no count
// changes nothing. A delta without an identifier is skipped but still passed on.
void InventoryController::OnModified(std::vector<ItemData> deltas) {
  for (ItemData& delta : deltas) {
    if (!delta.Id) continue;
    // Must come before the edits below, which read the catalogue data to tell pilots, guards and
    // shards from items with levels.
    delta = _catalogue.Complete(std::move(delta));
    if (delta.Count.value_or(0) > 0) {
      LogChange("Adding", delta);
      // Observers would otherwise take the granted guard or pilot for a locked one.
      if (delta.GameItemData.IsPilotOrGuard()) delta.Unlocked = true;
      Add(delta);
    } else if (delta.Count.value_or(0) < 0) {
      LogChange("Removing", delta);
      Consume(delta);
    }
  }
  FinishReport(deltas);
}

// A state without a count is skipped, whereas a count of 0 reaches `Change` and removes the entry.
void InventoryController::OnItemsChanged(const std::vector<ItemData>& states) {
  for (const ItemData& state : states) {
    if (state.Id && state.Count) Change(state);
  }
  FinishReport(states);
}

// The observers run before the equipment identifiers are cleared, so they can still read them from
// the inventory. The reported changes keep theirs.
void InventoryController::FinishReport(const std::vector<ItemData>& changes) {
  _observers(changes);
  // Which unit wears an item is for the squad to know.
  for (ItemData& entry : _inventory.Items) entry.EquipmentId.clear();
}

// Needs a count, which `OnModified` has checked. The search starts at the back, so of several
// matching entries the last one grows.
void InventoryController::Add(ItemData item) {
  auto& entries = _inventory.Items;
  const auto entry = std::find_if(entries.rbegin(), entries.rend(), [&](const ItemData& held) {
    return held.Id == item.Id && (IsLevelless(held) || held.Level == item.Level);
  });
  if (entry == entries.rend()) {
    // A pilot or guard that was not held starts at 1, whatever count the delta brings.
    if (item.GameItemData.IsPilotOrGuard()) item.Count = 1;
    entries.push_back(std::move(item));
    return;
  }
  if (IsLevelless(*entry)) entry->Unlocked = true;
  if (entry->Count) *entry->Count += *item.Count;
}

// Spreads the amount over the matching entries, last one first. With entries of 3 and then 4,
// consuming 5 uses up and erases the 4 and leaves 2 of the 3. The sign of the count does not
// matter, and a missing level counts as 1.
void InventoryController::Consume(const ItemData& item) {
  auto& entries = _inventory.Items;
  int owed = std::abs(item.Count.value_or(0));
  bool matched = false;
  // Going backwards, an erase shifts only entries that were already visited.
  for (std::size_t i = entries.size(); i-- > 0 && owed > 0;) {
    ItemData& entry = entries[i];
    if (entry.Id != item.Id || !entry.Count || !(IsLevelless(entry) || entry.Level == item.Level.value_or(1))) continue;
    matched = true;
    // The lower bound keeps a negative count from raising the debt; such an entry is erased below.
    const int taken = std::clamp(*entry.Count, 0, owed);
    owed -= taken;
    *entry.Count -= taken;
    if (*entry.Count <= 0) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Reports a shortfall among matching entries. An item that matched nothing passes without a
  // message.
  if (matched && owed > 0) {
    InventoryLog.Error("Count is less than zero for {} : {}", item.IdOrNone(), item.Level.value_or(1));
  }
}

// Sets the total instead of adding to it, and needs a count, which `OnItemsChanged` has checked. A
// missing level counts as 1 on both sides, so a state without a level updates the level 1 entry.
void InventoryController::Change(const ItemData& item) {
  auto& entries = _inventory.Items;
  const auto matches = [&](const ItemData& held) {
    return held.Id == item.Id && (IsLevelless(held) || held.Level.value_or(1) == item.Level.value_or(1));
  };
  if (*item.Count <= 0) {
    std::erase_if(entries, matches);
    return;
  }
  const auto entry = std::ranges::find_if(entries, matches);
  if (entry == entries.end()) {
    // States are not completed on arrival, so a new entry gets its catalogue data here.
    entries.push_back(_catalogue.Complete(item));
    return;
  }
  // Unlike `Add`, this can also lock the entry again.
  if (IsLevelless(*entry)) entry->Unlocked = item.Unlocked;
  entry->Count = item.Count;
  // The count is the total, so duplicates of the entry hold nothing any more.
  entries.erase(std::remove_if(entry + 1, entries.end(), matches), entries.end());
}

// Nothing changes locally until the backend answers; `OnUnlocked` then applies the result.
void InventoryController::Unlock(TransactionRequestPermission permission, const ItemData& item,
                                 Callback<void(const ItemData&)> onUnlock) {
  _crafting.UnlockUniqueItem(
      permission, item,
      {this,
       [this, onUnlock](Shared<crafting::UnlockUniqueItemResponse> response) { OnUnlocked(*response, onUnlock); }},
      {});
}

// Edits the inventory first, so that the observers, the callback and the tutorial signal already
// find the item unlocked.
void InventoryController::OnUnlocked(const crafting::UnlockUniqueItemResponse& response,
                                     const Callback<void(const ItemData&)>& onUnlock) {
  Consume(response.ItemsConsumed);

  const ItemData unlocked = _catalogue.Complete({.Id = static_cast<int>(response.Id), .Count = 1, .Unlocked = true});
  auto& entries = _inventory.Items;
  // The first entry with this identifier is replaced whatever its level or count, which leaves a
  // count of 1.
  if (const auto entry = std::ranges::find(entries, unlocked.Id, &ItemData::Id); entry != entries.end()) {
    *entry = unlocked;
  } else {
    entries.push_back(unlocked);
  }
  _observers({unlocked});
  onUnlock(unlocked);
  _bus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Collection_Item_Unlocked});
}

void InventoryController::GetCollection(Callback<void(Shared<crafting::GetUniqueItemsResponse>)> onGetCollection) {
  _equipment.GetUniqueItems(std::move(onGetCollection), {});
}

std::vector<ItemData> InventoryController::GetItemsByCategory(ItemCategory category) const {
  std::vector<ItemData> found;
  std::ranges::copy_if(_inventory.Items, std::back_inserter(found),
                       [&](const ItemData& entry) { return entry.Category() == category; });
  return found;
}

// With 5 held at level 3 and 2 other copies of that level fitted, 3 remain. Entries without a
// level do not count, since a missing level never equals a number.
int InventoryController::GetAvailableItemCountDismantling(const Shared<guards::Squad>& squad,
                                                          const ItemData& toConsume) const {
  if (!toConsume.Id || toConsume.IsEquipped()) return 0;
  const auto sameLevel = [&](const ItemData& item) { return item.Level == toConsume.Level.value_or(0); };
  return CountHeld(_inventory.Items, toConsume, sameLevel) - CountFitted(squad, toConsume, sameLevel);
}

// With a target level of 4, two copies at level 2, three at level 3 and one at level 4 count as 5.
// Another copy fitted at level 3 and an unequipped original each take off one, which leaves 3.
// Entries without a level count for any target.
int InventoryController::GetAvailableItemsCount(const Shared<guards::Squad>& squad, const ItemData& toConsume,
                                                const std::optional<ItemData>& original,
                                                std::optional<int> targetLevel) const {
  if (!toConsume.Id) return 0;
  const auto isBelow = [&](const ItemData& item) { return targetLevel && item.Level && *item.Level < *targetLevel; };
  const auto counts = [&](const ItemData& item) { return !targetLevel || !item.Level || isBelow(item); };
  const int itself = original && original->EquipmentId.empty() ? 1 : 0;
  return CountHeld(_inventory.Items, toConsume, counts) - CountFitted(squad, toConsume, isBelow) - itself;
}

// The original has to be given, but its contents do not enter the result: the copies of any level
// count, less the other fitted ones.
int InventoryController::GetAvailableItemsCountForPilotAndGuard(const Shared<guards::Squad>& squad,
                                                                const ItemData& toConsume,
                                                                const std::optional<ItemData>& original) const {
  if (!original || !toConsume.Id) {
    InventoryLog.Error("GetAvailableItemsCountForPilotAndGuard: {} Origin:{} Intended:{}", squad ? squad->Index : 0,
                       original ? "True" : "False", toConsume.Id ? "True" : "False");
    return 0;
  }
  const auto anyLevel = [](const ItemData&) { return true; };
  return CountHeld(_inventory.Items, toConsume, anyLevel) - CountFitted(squad, toConsume, anyLevel);
}

}  // namespace corvane::items
