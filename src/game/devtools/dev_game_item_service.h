#pragma once

#include "core/object.h"
#include "game/items/game_item_service.h"

namespace corvane::devtools {

/// The item catalogue of development scenes: built, like the game's, from the collections on the device, but without
/// translated texts.
class DevGameItemService final : public Object, public items::IGameItemService {
 public:
  explicit DevGameItemService(Ref<items::GameItemService> catalogue) : _catalogue(std::move(catalogue)) {}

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

 private:
  Ref<items::GameItemService> _catalogue;
};

}  // namespace corvane::devtools
