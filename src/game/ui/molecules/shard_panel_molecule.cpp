/*
 * Shows how many shards of one item the player has against the number needed, and marks when an
 * upgrade is possible. SetData stores the shard, the requirement and the starting count, and
 * ShowCount draws from them. After that, inventory changes that touch this shard redraw the count
 * by themselves, until Clear forgets the shard. An update can also raise
 * OnSufficientShardsAfterUpdate.
 */
#include "game/ui/molecules/shard_panel_molecule.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/ui/controls/toggles.h"

namespace corvane::ui {

CORVANE_COMPONENT(ShardPanelMolecule);

void ShardPanelMolecule::Describe(Fields<ShardPanelMolecule>& f) {
  f("icon", &ShardPanelMolecule::_icon).Required();
  f("border", &ShardPanelMolecule::_border).Required();
  f("count", &ShardPanelMolecule::_count).Required();
  f("backgroundToggle", &ShardPanelMolecule::_backgroundToggle);
  f("normalFontMaterial", &ShardPanelMolecule::_normalFontMaterial);
  f("upgradeableFontMaterial", &ShardPanelMolecule::_upgradeableFontMaterial);
  f("insufficientFontMaterial", &ShardPanelMolecule::_insufficientFontMaterial);
  f("onSufficientShardsAfterUpdate", &ShardPanelMolecule::OnSufficientShardsAfterUpdate);
}

void ShardPanelMolecule::Construct() {
  _inventory->Subscribe(*this);
}

void ShardPanelMolecule::SetData(int shardCount, int requiredShardCount, bool isMaxedOut,
                                 const items::ItemData& shard) {
  _shardId = shard.Id;
  // Kept because ShowCount needs the entry's quality and shape for the border on every later
  // update.
  _shardEntry = _catalogue->GetItem(shard.Id);
  _savedCount = shardCount;
  _required = requiredShardCount;
  _isMaxed = isMaxedOut;
  data::ShowSprite(_icon, _assets->GetItemIcon(shard));
  ShowCount(shardCount);
}

void ShardPanelMolecule::ShowCount(int count) {
  // With 10 required, 9 shards are insufficient and 10 or 12 allow an upgrade; a maxed item never
  // does, whatever its count.
  const bool canUpgrade = !_isMaxed && count >= _required;
  const engine::FontMaterial& progress = canUpgrade ? _upgradeableFontMaterial : _insufficientFontMaterial;
  _count->SetText(_isMaxed ? data::LocalizationHelper::FormatMaxedShards(count)
                           : data::LocalizationHelper::FormatShardFraction(count, _required));
  // Must come before the border is coloured, since that reads the face colour back from this
  // label.
  _count->SetFontMaterial(_isMaxed ? _normalFontMaterial : progress);
  // The frame of the shard's quality and shape, in the colour of the count.
  _assets->GetQualityAssets(_shardEntry)->ApplyBorder(_border, _shardEntry.Shape());
  _border->SetColor(_count->GetFontMaterial().FaceColor);
  if (_backgroundToggle) _backgroundToggle->SetGraphic(canUpgrade);
}

void ShardPanelMolecule::UpdateInventory(const std::vector<items::ItemData>& changes) {
  // Skips changes to other items, and all changes while no shard is set.
  if (!_shardId || std::ranges::count(changes, _shardId, &items::ItemData::Id) == 0) return;
  // The count is taken from the inventory itself rather than from the change; a shard no longer
  // held counts as 0.
  const auto& held = _inventory->Inventory().Items;
  const auto entry = std::ranges::find(held, _shardId, &items::ItemData::Id);
  const int count = entry == held.end() ? 0 : entry->Count.value_or(0);
  ShowCount(count);
  // Measured against the count given to SetData, which updates here don't alter. With 10 required,
  // a start at 8 and an update to 12 raise the event; a start at 10 never does.
  if (_savedCount < _required && count >= _required) OnSufficientShardsAfterUpdate();
}

void ShardPanelMolecule::Clear() {
  // Makes UpdateInventory ignore changes until the next SetData; otherwise one could write a count
  // back onto the cleared panel.
  _shardId.reset();
  data::ShowSprite(_icon, {});
  _count->SetText({});
  _count->SetFontMaterial(_normalFontMaterial);
  _border->SetColor(_normalFontMaterial.FaceColor);
  if (_backgroundToggle) _backgroundToggle->SetGraphic(false);
}

}  // namespace corvane::ui
