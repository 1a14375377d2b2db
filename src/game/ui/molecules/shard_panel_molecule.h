#pragma once

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "engine/text/font_material.h"
#include "game/data/data_fwd.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/items_fwd.h"
#include "game/items/model/gs_item.h"

namespace corvane::ui {
class ToggleGraphic;
}

namespace corvane::ui {

/// The shards held against those that the next star needs; it follows the inventory. The template "items/shard_panel".

class ShardPanelMolecule final : public engine::Component, public items::IInventoryObserver {
 public:
  static void Describe(Fields<ShardPanelMolecule>& f);
  void Construct();

  void SetData(int shardCount, int requiredShardCount, bool isMaxedOut, const items::ItemData& shard);
  void Clear();
  void UpdateInventory(const std::vector<items::ItemData>& changes) override;

  /// After each change that leaves enough shards, if `SetData` was given too few.
  Event<> OnSufficientShardsAfterUpdate;

 private:
  void ShowCount(int count);

  Ref<data::UiAssetService> _assets;
  Ref<items::IGameItemService> _catalogue;
  Ref<items::IInventoryController> _inventory;
  Ref<engine::Image> _icon;
  Ref<engine::Image> _border;
  Ref<engine::Label> _count;
  // On while the next star can be bought.
  Ref<ui::ToggleGraphic> _backgroundToggle;
  engine::FontMaterial _normalFontMaterial;
  engine::FontMaterial _upgradeableFontMaterial;
  engine::FontMaterial _insufficientFontMaterial;

  std::optional<int> _shardId;
  /// The shard's catalogue entry, whose shape the border takes.
  items::GSItem _shardEntry;
  int _savedCount = 0;
  int _required = 0;
  bool _isMaxed = false;

 public:
  using Services =
      engine::Injected<&ShardPanelMolecule::_assets, &ShardPanelMolecule::_catalogue, &ShardPanelMolecule::_inventory>;
};

}  // namespace corvane::ui
