/*
 * Declares the item catalogue service, whose state is a list of entries, an index into it and four
 * text caches. Initialize starts the watchers and the first build, and Dispose removes the
 * watchers. GetItem goes through the index, and the text getters complete an item from the
 * catalogue before they consult their cache.
 */
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "core/async.h"
#include "core/core_fwd.h"
#include "core/lifecycle.h"
#include "core/object.h"
#include "game/data/data_fwd.h"
#include "game/items/i_game_item_service.h"

namespace corvane::items {

/// Builds the catalogue from the synced collections, and keeps it current. A service.
class GameItemService final : public Object, public IGameItemService, public IInitializable, public IDisposable {
 public:
  GameItemService(data::ILocalizationController& localization, data::ICloudSyncController& sync, SignalBus& bus);

  void Initialize() override;
  void Dispose() override;

  bool IsInitialized() const override { return _isInitialized; }
  // Hands out the live list without building it first, as GetItem would. References into it do not
  // survive a rebuild of the catalogue.
  const std::vector<GSItem>& GameItems() const override { return _items; }
  GSItem GetItem(std::optional<std::int64_t> itemId) override;
  std::string GetItemName(const ItemData& item) override;
  std::string GetItemTag(const ItemData& item) override;
  std::string GetItemDescription(const ItemData& item) override;
  std::string GetItemCategory(const ItemData& item) override;
  std::vector<ItemData> CombineItemsAndShards(const std::vector<ItemData>& items) override;
  PilotPositions GetPilotPositions(const std::vector<PilotIdGridIdData>& lines) override;

 private:
  Async<> BuildWhenSynced();
  void BuildIfSynced();
  bool RebuildCatalogue();
  bool RebuildBaseStats();
  bool RebuildModifiers();
  void RebuildUpgradeTrees();
  void OnGameItemsChanged();
  void OnBaseStatsChanged();
  void OnModifiersChanged();
  void Announce(bool changed);
  /// Translated once for each key and language.
  using TextCache = std::unordered_map<std::string, std::string>;
  std::string TextOf(const ItemData& item, std::string_view category, TextCache& cache);
  void OnLanguageChanged();

  data::ILocalizationController& _localization;
  data::ICloudSyncController& _sync;
  SignalBus& _bus;
  std::vector<GSItem> _items;
  // Holds indices into `_items`, so both must be cleared and filled together.
  std::unordered_map<std::int64_t, std::size_t> _positionById;
  TextCache _names;
  TextCache _tags;
  TextCache _descriptions;
  TextCache _categories;
  // Guards only the first build; rebuilds started by a watcher neither check nor set it.
  bool _isInitialized = false;
};

}  // namespace corvane::items
