/*
 * Shows how many shards of one kind are held against a required number, and keeps the count
 * current. Construct subscribes to the inventory, SetData picks the shard and the limits, and
 * UpdateInventory then redraws through the same ShowCount when that shard changes. Clear drops the
 * shard, after which inventory changes are ignored until the next SetData.
 */
#include "game/items/widgets/shard_panel_molecule.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::items {

CORVANE_COMPONENT(ShardPanelMolecule);

void ShardPanelMolecule::Describe(Fields<ShardPanelMolecule>& f) {
  f("icon", &ShardPanelMolecule::_icon).Required();
  f("border", &ShardPanelMolecule::_border).Required();
  f("count", &ShardPanelMolecule::_count).Required();
  f("ready", &ShardPanelMolecule::_ready);
  f("normalColor", &ShardPanelMolecule::_normalColor);
  f("upgradeableColor", &ShardPanelMolecule::_upgradeableColor);
  f("insufficientColor", &ShardPanelMolecule::_insufficientColor);
  f("onSufficientShardsAfterUpdate", &ShardPanelMolecule::OnSufficientShardsAfterUpdate);
}

void ShardPanelMolecule::Construct(Ref<data::UiAssetService> assets, Ref<IInventoryController> inventory) {
  _assets = std::move(assets);
  _inventory = std::move(inventory);
  _inventory->Subscribe(*this);
}

void ShardPanelMolecule::SetData(int shardCount, int requiredShardCount, bool isMaxedOut, const ItemData& shard) {
  _shardId = shard.Id;
  _savedCount = shardCount;
  _required = requiredShardCount;
  _isMaxed = isMaxedOut;
  data::ShowSprite(_icon, _assets->GetItemIcon(shard));
  ShowCount(shardCount);
}

void ShardPanelMolecule::ShowCount(int count) {
  // With 10 required, a count of 10 is enough and 9 is not; a maxed panel is never ready and takes
  // the normal colour.
  const bool canUpgrade = !_isMaxed && count >= _required;
  const engine::Color progressColor = canUpgrade ? _upgradeableColor : _insufficientColor;
  _count->SetText(_isMaxed ? data::LocalizationHelper::FormatMaxedShards(count)
                           : data::LocalizationHelper::FormatShardFraction(count, _required));
  _count->SetColor(_isMaxed ? _normalColor : progressColor);
  _border->SetColor(_count->GetColor());
  if (_ready) _ready->SetActive(canUpgrade);
}

void ShardPanelMolecule::UpdateInventory(const std::vector<ItemData>& changes) {
  if (!_shardId || std::ranges::count(changes, _shardId, &ItemData::Id) == 0) return;
  // The changes only tell that the shard is affected; the total comes from the inventory, where a
  // missing entry or count means 0.
  const auto& held = _inventory->Inventory().Items;
  const auto entry = std::ranges::find(held, _shardId, &ItemData::Id);
  const int count = entry == held.end() ? 0 : entry->Count.value_or(0);
  ShowCount(count);
  // Measured from the count given to SetData: 8 then 12 with 10 required raises the event, 10 then
  // 12 does not.
  if (_savedCount < _required && count >= _required) OnSufficientShardsAfterUpdate();
}

void ShardPanelMolecule::Clear() {
  _shardId.reset();
  data::ShowSprite(_icon, {});
  _count->SetText({});
  _border->SetColor(_normalColor);
  if (_ready) _ready->SetActive(false);
}

}  // namespace corvane::items
