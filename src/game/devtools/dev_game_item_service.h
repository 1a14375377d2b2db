#pragma once

#include <optional>

#include "core/lifecycle.h"
#include "core/log.h"
#include "core/object.h"
#include "core/waits.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/items/game_item_service.h"
#include "game/items/model/item_collections.h"

namespace corvane::devtools {

/// The item catalogue of development scenes: built, like the game's, from the collections on the device, but without
/// translated texts.
class DevGameItemService final : public Object, public items::IGameItemService, public IInitializable {
 public:
  DevGameItemService(Ref<items::GameItemService> catalogue, Ref<data::ICloudSyncController> sync)
      : _catalogue(std::move(catalogue)), _sync(std::move(sync)) {}

  /// Says which collections the catalogue was built from, and which of them change afterwards.
  void Initialize() override {
    _sync->AddWatcher<items::GameItemsCollection>({this, [] { Log::Info("game items updated"); }});
    _sync->AddWatcher<items::BaseStatsStructuresCache>({this, [this] {
                                                          if (!GameItems().empty()) Log::Info("base stats updated");
                                                        }});
    _sync->AddWatcher<items::StatsModifiersCache>({this, [this] {
                                                     if (!GameItems().empty()) Log::Info("stat mods updated");
                                                   }});
    ReportBuild().Forget();
  }

  bool IsInitialized() const override { return _catalogue->IsInitialized(); }
  const std::vector<items::GSItem>& GameItems() const override { return _catalogue->GameItems(); }
  items::GSItem GetItem(std::optional<std::int64_t> itemId) override { return _catalogue->GetItem(itemId); }
  std::string GetItemName(const items::ItemData&) override { return {}; }
  std::string GetItemTag(const items::ItemData&) override { return {}; }
  std::string GetItemDescription(const items::ItemData&) override { return {}; }
  std::string GetItemCategory(const items::ItemData&) override { return {}; }
  std::vector<items::ItemData> CombineItemsAndShards(const std::vector<items::ItemData>& items) override {
    return _catalogue->CombineItemsAndShards(items);
  }
  PilotPositions GetPilotPositions(const std::vector<items::PilotIdGridIdData>& lines) override {
    return _catalogue->GetPilotPositions(lines);
  }

  /// The items of a shard's star chain, then those at the top of the chains that they lead to, in the order of the
  /// crafting collection: the empty item for a step that the catalogue lacks. None without an id.
  std::optional<std::vector<items::GSItem>> GetItemsRelatedToShard(std::optional<int> itemId) {
    if (!itemId) return std::nullopt;
    const auto chain = _sync->QueryCacheWhere<crafting::EquipmentCraftingDetailsCache>(
        [&](const crafting::EquipmentCraftingDetails& step) { return step.ItemID == *itemId; });
    const auto tops = _sync->QueryCacheWhere<crafting::EquipmentCraftingDetailsCache>(
        [&](const crafting::EquipmentCraftingDetails& step) {
          return step.IsHighestStarRating &&
                 std::ranges::any_of(chain, [&](const auto& entry) { return entry->NextStarRatingID == step.ItemID; });
        });
    std::vector<items::GSItem> related;
    for (const auto& steps : {chain, tops}) {
      for (const auto& step : steps) related.push_back(_catalogue->GetItem(step->ItemID));
    }
    return related;
  }

 private:
  Async<> ReportBuild() {
    co_await WaitUntil([this] { return _catalogue->IsInitialized(); });
    if (!_sync->QueryAll<items::GameItemsCollection>().empty()) Log::Info("game items built");
    if (!_sync->QueryAll<items::BaseStatsStructuresCache>().empty()) Log::Info("base stats built");
    if (!_sync->QueryAll<items::StatsModifiersCache>().empty()) Log::Info("stats mods built");
  }

  Ref<items::GameItemService> _catalogue;
  Ref<data::ICloudSyncController> _sync;
};

}  // namespace corvane::devtools
