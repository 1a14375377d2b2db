/*
 * Builds a catalogue of items from synced collections and answers lookups, translated texts,
 * combined lists and pilot positions from it. Four collections are watched: a change of the items
 * rebuilds everything, while a change of stats, modifiers or crafting details refreshes only that
 * part of the existing entries. The first three rebuilds report whether listeners should hear of
 * it, and Announce turns that into the bus signal. Translations stay cached by key until the
 * language changes.
 */
#include "game/items/game_item_service.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/text/localization.h"
#include "game/battle/flow/model/battle_collections.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/crafting/model/star_chains.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/model/item_collections.h"
#include "game/items/model/pilot_tiles.h"

namespace corvane::items {

GameItemService::GameItemService(data::ILocalizationController& localization, data::ICloudSyncController& sync,
                                 SignalBus& bus)
    : _localization(localization), _sync(sync), _bus(bus) {}

void GameItemService::Initialize() {
  _sync.AddWatcher<GameItemsCollection>({this, &GameItemService::OnGameItemsChanged});
  _sync.AddWatcher<BaseStatsStructuresCache>({this, &GameItemService::OnBaseStatsChanged});
  _sync.AddWatcher<StatsModifiersCache>({this, &GameItemService::OnModifiersChanged});
  // Bound straight to the rebuild, so a change of the crafting details alone fires no signal.
  _sync.AddWatcher<crafting::EquipmentCraftingDetailsCache>({this, &GameItemService::RebuildUpgradeTrees});
  // Before the texts on show are written anew.
  engine::Localization::Get().Localized += {this, &GameItemService::OnLanguageChanged};
  // Not awaited, so this returns while the catalogue may still be empty.
  BuildWhenSynced().Forget();
}

// Mirrors Initialize: each handler is bound to this object and must be removed with the same pair
// that added it.
void GameItemService::Dispose() {
  _sync.RemoveWatcher<GameItemsCollection>({this, &GameItemService::OnGameItemsChanged});
  _sync.RemoveWatcher<BaseStatsStructuresCache>({this, &GameItemService::OnBaseStatsChanged});
  _sync.RemoveWatcher<crafting::EquipmentCraftingDetailsCache>({this, &GameItemService::RebuildUpgradeTrees});
  _sync.RemoveWatcher<StatsModifiersCache>({this, &GameItemService::OnModifiersChanged});
  engine::Localization::Get().Localized -= {this, &GameItemService::OnLanguageChanged};
}

Async<> GameItemService::BuildWhenSynced() {
  co_await WaitUntil([this] { return _sync.IsInitialized(); });
  // Does nothing if a GetItem call has built the catalogue already; the signal below is fired even
  // so.
  BuildIfSynced();
  // The character may have arrived first, and its items lack their entries then.
  Announce(!_items.empty());
}

void GameItemService::BuildIfSynced() {
  if (_isInitialized || !_sync.IsInitialized()) return;
  RebuildCatalogue();
  // Set even when no documents were found; a later sync then fills the catalogue through
  // OnGameItemsChanged.
  _isInitialized = true;
}

bool GameItemService::RebuildCatalogue() {
  const auto documents = _sync.QueryAll<GameItemsCollection>();
  // An empty answer keeps the catalogue as it was.
  if (documents.empty()) return false;

  _items.clear();
  _positionById.clear();
  for (const auto& document : documents) {
    // The size before the push is the index the entry is about to get. For a repeated id the first
    // entry stays the one found, and a document without an id is listed but cannot be looked up.
    if (document->ItemID) _positionById.emplace(*document->ItemID, _items.size());
    _items.push_back(document->ToGSItem());
  }
  // The entries were just replaced, so the parts that come from the other collections must be
  // filled in again.
  RebuildBaseStats();
  RebuildModifiers();
  RebuildUpgradeTrees();
  return true;
}

void GameItemService::RebuildUpgradeTrees() {
  const crafting::StarChains chains(_sync.QueryAll<crafting::EquipmentCraftingDetailsCache>());
  for (GSItem& item : _items) {
    if (!item.IsPilotOrGuard()) continue;
    const std::vector<int> chain = chains.ChainOf(item.ItemID);
    item.UpgradeTree.insert(chain.begin(), chain.end());
  }
}

// Tells whether any item's stats differ from before, so a sync that brings equal records causes no
// signal.
bool GameItemService::RebuildBaseStats() {
  const auto records = _sync.QueryAll<BaseStatsStructuresCache>();
  if (records.empty()) return false;

  bool changed = false;
  for (GSItem& item : _items) {
    if (item.BaseStatsID.value_or(-1) < 0) continue;
    const auto record = std::ranges::find(records, item.BaseStatsID, &ItemStats::StatsStructureID);
    // An id without a matching record empties the stats, which counts as a change if there were
    // some.
    const auto stats = record == records.end() ? std::nullopt : std::optional(**record);
    changed |= stats != item.BaseStats;
    item.BaseStats = stats;
  }
  return changed;
}

// Unlike the base stats, this does not compare: it returns true as soon as one item refers to
// modifiers, even if the values are the same.
bool GameItemService::RebuildModifiers() {
  const auto records = _sync.QueryAll<StatsModifiersCache>();
  if (records.empty()) return false;

  bool anyHasModifiers = false;
  for (GSItem& item : _items) {
    if (item.StatsModifierIDs.empty()) continue;
    anyHasModifiers = true;
    // Emptied first, or each sync would append the same modifiers again.
    item.StatsModifiers.clear();
    // The result follows the order of the records, not of the ids: ids 7 and 3 with records 3, 5,
    // 7 give 3, then 7.
    for (const auto& record : records) {
      if (record->StatsStructureID && std::ranges::count(item.StatsModifierIDs, *record->StatsStructureID) > 0) {
        item.StatsModifiers.push_back(*record);
      }
    }
  }
  return anyHasModifiers;
}

void GameItemService::OnGameItemsChanged() {
  Announce(RebuildCatalogue());
}
void GameItemService::OnBaseStatsChanged() {
  Announce(RebuildBaseStats());
}
void GameItemService::OnModifiersChanged() {
  Announce(RebuildModifiers());
}

void GameItemService::Announce(bool changed) {
  if (changed) _bus.Fire<data::CloudSyncGameItemCollectionChanged>();
}

// Builds on demand, so a lookup can succeed before the waiting coroutine has resumed. The entry is
// returned as a copy and stays valid through a later rebuild.
GSItem GameItemService::GetItem(std::optional<std::int64_t> itemId) {
  BuildIfSynced();
  // A missing id takes the same path as an unknown one.
  const auto found = itemId ? _positionById.find(*itemId) : _positionById.end();
  return found == _positionById.end() ? GSItem{} : _items[found->second];
}

// The cache is keyed by the name id alone, so each category needs a cache of its own. Items that
// share a name id share the text.
std::string GameItemService::TextOf(const ItemData& item, std::string_view category, TextCache& cache) {
  if (!item.Id) return {};
  const std::string nameId = Complete(item).GameItemData.NameID;
  if (IsBlank(nameId)) return {};
  const auto cached = cache.find(nameId);
  if (cached != cache.end()) return cached->second;
  return cache.emplace(nameId, _localization.GetTranslation(nameId, category)).first->second;
}

std::string GameItemService::GetItemName(const ItemData& item) {
  return TextOf(item, "Equipment/Name", _names);
}
std::string GameItemService::GetItemTag(const ItemData& item) {
  return TextOf(item, "Equipment/Tag", _tags);
}
std::string GameItemService::GetItemDescription(const ItemData& item) {
  return TextOf(item, "Equipment/Desc", _descriptions);
}

std::string GameItemService::GetItemCategory(const ItemData& item) {
  const std::optional<int> category = Complete(item).GameItemData.CategoryID;
  if (!item.Id || !category) return {};
  // The category number itself is the translation key: category 4 asks for "4".
  const std::string key = std::to_string(*category);
  const auto cached = _categories.find(key);
  if (cached != _categories.end()) return cached->second;
  return _categories.emplace(key, _localization.GetTranslation(key, "Common/Category/Name")).first->second;
}

void GameItemService::OnLanguageChanged() {
  _names.clear();
  _tags.clear();
  _descriptions.clear();
  _categories.clear();
}

std::vector<ItemData> GameItemService::CombineItemsAndShards(const std::vector<ItemData>& items) {
  std::vector<ItemData> combined;
  for (ItemData item : items) {
    const auto earlier = std::ranges::find(combined, item.Id, &ItemData::Id);
    // Only shards are merged; other items with the same id stay separate entries.
    if (earlier != combined.end() && earlier->Category() == ItemCategory::Shard) {
      // Counts of 10 and 5 become 15, but if either is missing the sum is missing too.
      earlier->Count = earlier->Count && item.Count ? std::optional(*earlier->Count + *item.Count) : std::nullopt;
    } else {
      item.GameItemData = GetItem(item.Id);
      combined.push_back(std::move(item));
    }
  }
  // Stable, so items of equal rating keep the order they came in.
  std::ranges::stable_sort(combined, {}, [](const ItemData& item) { return item.GameItemData.StarRating; });
  return combined;
}

IGameItemService::PilotPositions GameItemService::GetPilotPositions(const std::vector<PilotIdGridIdData>& lines) {
  const auto grids = _sync.QueryAll<battle::GridsCache>();
  PilotPositions positions;
  for (const auto& [pilotId, gridId] : lines) {
    const auto synced = std::ranges::find(grids, gridId, &battle::GridInfo::GridID);
    // A grid that has not been synced falls back to the default one, which also keeps the end
    // iterator from being dereferenced below.
    const bool isDefault = gridId == PilotIdGridIdData::DefaultGrid || synced == grids.end();
    positions.emplace(std::to_string(pilotId),
                      RestrictGrid(isDefault ? DefaultGrid() : **synced, GetItem(pilotId).GridRestrictions).Tiles);
  }
  return positions;
}

}  // namespace corvane::items
