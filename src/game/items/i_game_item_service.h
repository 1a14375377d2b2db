#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "engine/engine_fwd.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/items/model/gs_item.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

struct PilotIdGridIdData {
  static constexpr int DefaultGrid = -1;

  int PilotID = 0;
  int GridID = DefaultGrid;
};

/// The item catalogue. It fires `data::CloudSyncGameItemCollectionChanged` when a sync has changed it.
class IGameItemService {
 public:
  /// The tiles of a grid, valid where the pilot may stand, by the pilot's id as text.
  using PilotPositions = OrderedMap<std::string, std::vector<battle::TileInfo>>;

  virtual ~IGameItemService() = default;

  virtual bool IsInitialized() const = 0;
  virtual const std::vector<GSItem>& GameItems() const = 0;

  /// An entry without an `ItemID` when no item matches.
  virtual GSItem GetItem(std::optional<std::int64_t> itemId) = 0;
  GSItem GetItem(const ItemData& item) { return GetItem(item.Id); }
  /// The item with its catalogue entry, which is looked up unless it has one.
  ItemData Complete(ItemData item) {
    if (!item.GameItemData.ItemID) item.GameItemData = GetItem(item.Id);
    return item;
  }

  // In the player's language; empty for an unknown item.
  virtual std::string GetItemName(const ItemData& item) = 0;
  virtual std::string GetItemTag(const ItemData& item) = 0;
  virtual std::string GetItemDescription(const ItemData& item) = 0;
  virtual std::string GetItemCategory(const ItemData& item) = 0;
  std::string GetItemName(std::optional<int> itemId) { return GetItemName(ItemData{.Id = itemId}); }
  std::string GetItemTag(std::optional<int> itemId) { return GetItemTag(ItemData{.Id = itemId}); }
  std::string GetItemDescription(std::optional<int> itemId) { return GetItemDescription(ItemData{.Id = itemId}); }
  std::string GetItemCategory(std::optional<int> itemId) { return GetItemCategory(ItemData{.Id = itemId}); }

  /// The items with their catalogue entries, by rising star rating, and with the shards of one id summed.
  virtual std::vector<ItemData> CombineItemsAndShards(const std::vector<ItemData>& items) = 0;
  /// Of two lines for one pilot the first holds.
  virtual PilotPositions GetPilotPositions(const std::vector<PilotIdGridIdData>& lines) = 0;
};

/// Keep the label showing the item's name, or its description, in the current language.
void ShowItemName(engine::Label& label, IGameItemService& catalogue, const ItemData& item);
void ShowItemDescription(engine::Label& label, IGameItemService& catalogue, const ItemData& item);

}  // namespace corvane::items
