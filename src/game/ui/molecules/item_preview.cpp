/*
 * Turns an item, a reward or prepared preview data into the texts, icons and frame of one widget.
 * Items pass through PopulateItem and currencies through PopulateCurrency, which set _isCurrency
 * and _itemData before they fill the parts. The public methods then lay their differences on top,
 * so those steps must come after the populate call. SetItem alone goes on to the shard panel.
 * Amounts go to the widget's own label if there is one, else to the corner of the tile.
 */
#include "game/ui/molecules/item_preview.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/economy/rewards/i_reward_asset_service.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"
#include "game/ui/item_texts.h"
#include "game/ui/molecules/item_tile.h"
#include "game/ui/molecules/quality_attribute.h"
#include "game/ui/molecules/shard_panel_molecule.h"
#include "game/ui/molecules/star_rating_molecule.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::ui {

namespace {

using items::ItemCategory;
namespace Formats = data::LocalizationHelper;

/// Hides a label that has nothing to say.
void Write(const Ref<engine::Label>& label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  // Also brings back a label that an earlier fill had hidden.
  label->SetActive(!text.empty());
}

template <class Part>
void Toggle(const Ref<Part>& part, bool shown) {
  if (part) part->SetActive(shown);
}

// A missing level compares as less than 1, so a true result also means that Level holds a value,
// which PopulatePower relies on. The category test is a range over the enum's order from Weapon to
// Sensor, so a category inserted between them would count as one with levels.
bool HasLevel(const items::ItemData& entry) {
  return entry.Level >= 1 && entry.Category() >= ItemCategory::Weapon && entry.Category() <= ItemCategory::Sensor;
}

}  // namespace

CORVANE_COMPONENT(ItemPreview);

// No part is marked as required, so a layout may leave any of them out and the code checks a part
// before using it.
void ItemPreview::Describe(Fields<ItemPreview>& f) {
  f("tile", &ItemPreview::_tile);
  f("starRating", &ItemPreview::_starRating);
  f("itemQuality", &ItemPreview::_itemQuality);
  f("shardPanel", &ItemPreview::_shardPanel);
  f("itemStats", &ItemPreview::_itemStats);
  f("itemName", &ItemPreview::_itemName);
  f("itemDescription", &ItemPreview::_itemDescription);
  f("itemAmount", &ItemPreview::_itemAmount);
  f("itemLevel", &ItemPreview::_itemLevel);
  f("itemPower", &ItemPreview::_itemPower);
  f("guardIcon", &ItemPreview::_guardIcon);
  f("pilotIcon", &ItemPreview::_pilotIcon);
  f("shapeBorder", &ItemPreview::_shapeBorder);
  f("shapeBackground", &ItemPreview::_shapeBackground);
  f("shapeGradient", &ItemPreview::_shapeGradient);
  f("showShardAsItem", &ItemPreview::_showShardAsItem);
  f("noStatsShowDescription", &ItemPreview::_noStatsShowDescription);
  f("showPowerWithShards", &ItemPreview::_showPowerWithShards);
}

void ItemPreview::SetItem(items::ItemData entry) {
  // Comes first, because the category, stats and shape used below are read from the completed
  // entry.
  entry = _catalogue->Complete(std::move(entry));
  const bool isShard = entry.Category() == ItemCategory::Shard;
  const items::ItemData owned = isShard ? _rewardAssets->GetOwnedItemOfShard(entry.Id) : entry;
  // Replaces the whole entry, so the name, picture and amount are those of the guard or pilot too,
  // not just the stats and the quality.
  if (_showShardAsItem) entry = owned;
  PopulateItem(entry, owned);
  // Must follow PopulateItem, which hides the shard panel.
  PopulateShards(entry);
}

void ItemPreview::SetReward(const Shared<items::Reward>& reward) {
  if (const auto item = reward.As<items::ItemReward>()) {
    const auto entry = _catalogue->Complete({.Id = item->Id, .Level = item->Level, .Count = item->Count});
    const bool isShard = entry.Category() == ItemCategory::Shard;
    const items::ItemData owned = isShard ? _rewardAssets->GetOwnedItemOfShard(entry.Id) : entry;
    PopulateItem(entry, owned);
    // PopulateItem has just painted the quality and stars of the item that the shard belongs to. A
    // shard given as a reward gets the neutral look, no stars and the shard frame instead.
    if (isShard) {
      const data::QualityAssets neutral = _assets->GetQualityAssets(items::ItemQuality::Neutral);
      PopulateQuality(neutral, 0);
      PopulateShape(neutral, items::ShapeId::Shard);
    }
    // Swaps only the picture. The name and the amount stay those of the shard, unlike in SetItem.
    if (isShard && _showShardAsItem && _tile) _tile->SetPicture(_assets->GetItemIcon(owned.GameItemData));
  } else if (const auto currency = reward.As<items::CurrencyReward>()) {
    const items::Currencies type = currency->CurrencyType();
    PopulateCurrency(_rewardAssets->GetCurrencyIcon(type), _rewardAssets->GetCurrencyName(type), currency->Amount);
  }
  // A null reward matches neither branch above and hides the widget here.
  SetActive(static_cast<bool>(reward));
}

void ItemPreview::SetReward(const Data& data) {
  // The sprite is already at hand, so it is wrapped as a finished load to fit the methods that
  // take a pending one.
  const auto icon = Async<engine::Sprite>::Completed(data.ItemIcon);
  if (data.IsItem) {
    const bool isShard = data.Category == ItemCategory::Shard;
    // A shard is named and counted by the original item, while its stats come from data.Current.
    const items::ItemData shard{.Id = data.Original.ItemID, .Count = data.Amount, .GameItemData = data.Original};
    PopulateItem(isShard ? shard : data.Current, data.Current);
    // The data brings its own quality, stars, shape and picture, which have to overwrite what
    // PopulateItem derived from the catalogue.
    PopulateQuality(data.ItemQuality, data.StarRating);
    PopulateShape(data.ItemQuality, data.Original.Shape());
    if (_tile) _tile->SetPicture(icon);
  } else {
    PopulateCurrency(icon, data.IsCurrency ? data.LocalizedCurrencyName() : std::string(), data.Amount);
    // Something that is neither an item nor a currency has its amount hidden and an empty name.
    ShowCount(data.IsCurrency);
  }
  // Set last, because both populate methods write a value of their own. For a shard, ItemData()
  // then gives data.Current's entry and not the shard's.
  _itemData = data.Current.GameItemData;
}

/// `owned` gives the stats, the stars and the quality. It differs from `entry` only for a shard.
void ItemPreview::PopulateItem(const items::ItemData& entry, const items::ItemData& owned) {
  _itemData = entry.GameItemData;
  _isCurrency = false;
  SetActive(true);
  if (_tile) _tile->Show(entry);
  // The tile's Show turns its level corner on by category alone. This narrows it: the corner stays
  // off if the preview has a level label of its own or the entry has no level of at least 1.
  if (_tile) _tile->ToggleLevel(!_itemLevel && HasLevel(entry));
  Write(_itemName, _catalogue->GetItemName(entry));
  SetAmount(entry.Count.value_or(0));
  // Must follow SetAmount, which makes the count visible again. A missing count is written as 0
  // and then hidden here.
  ShowCount(entry.Count > 0);
  PopulateLevel(entry);
  PopulatePower(entry);
  PopulateStats(owned);
  const data::QualityAssets quality = _assets->GetQualityAssets(owned.GameItemData);
  PopulateQuality(quality, owned.GameItemData.StarRating.value_or(0));
  // A shard is framed by its own shape in the colours of the item that it makes.
  PopulateShape(quality, entry.GameItemData.Shape());
  PopulateIcon(entry);
  Toggle(_shardPanel, false);

  // Judged by the entry and not by `owned`, so a shard counts as having stats only if its own
  // catalogue entry has them.
  const bool hasStats = entry.GameItemData.BaseStats || !entry.GameItemData.StatsModifiers.empty();
  if (_itemDescription) Write(_itemDescription, _catalogue->GetItemDescription(entry));
  // Has to come after the description is written, since writing a text shows the label again.
  if (_noStatsShowDescription && hasStats) ShowDescription(false);
}

void ItemPreview::PopulateCurrency(Async<engine::Sprite> icon, const std::string& name, int amount) {
  _itemData.reset();
  // Set before SetAmount, which chooses the number format by it.
  _isCurrency = true;
  SetActive(true);
  if (_tile) _tile->Show(std::move(icon), 0);
  Write(_itemName, name);
  // Must follow the tile's Show, which clears the amount.
  SetAmount(amount);
  PopulateQuality(_assets->GetQualityAssets(items::ItemQuality::Neutral), 0);
  for (const auto& label : {_itemLevel, _itemPower, _itemDescription}) Toggle(label, false);
  Toggle(_itemStats, false);
  HideCurrencyUnrelatedInformation();
}

void ItemPreview::HideCurrencyUnrelatedInformation() {
  Toggle(_guardIcon, false);
  Toggle(_pilotIcon, false);
  Toggle(_shardPanel, false);
  Toggle(_shapeBorder, false);
  Toggle(_shapeBackground, false);
  // The last fill may have hidden the tile's picture in favour of a guard or pilot icon.
  if (_tile) _tile->Picture()->SetActive(true);
}

// The special icon replaces the tile's picture only if the layout has one. A guard in a layout
// without guardIcon is still drawn in the tile.
void ItemPreview::PopulateIcon(const items::ItemData& entry) {
  const ItemCategory category = entry.Category();
  const bool asGuard = category == ItemCategory::Guard && _guardIcon;
  const bool asPilot = category == ItemCategory::Pilot && _pilotIcon;
  if (asGuard) data::ShowOverrideSprite(_guardIcon->GetImage(), _assets->GetGuardPortrait(entry.GameItemData));
  if (asPilot) data::ShowOverrideSprite(_pilotIcon->GetImage(), _assets->GetItemIcon(entry.GameItemData));
  Toggle(_guardIcon, asGuard);
  Toggle(_pilotIcon, asPilot);
  if (_tile) _tile->Picture()->SetActive(!asGuard && !asPilot);
}

// The default shape hides both border and background. A shard gets a border but no background or
// gradient, and other shapes get all three.
void ItemPreview::PopulateShape(const data::QualityAssets& quality, items::ShapeId shape) {
  const bool isShard = shape == items::ShapeId::Shard;
  const bool shaped = shape != items::ShapeId::Default;
  if (_shapeBorder && shaped) quality->ApplyBorder(_shapeBorder, shape);
  if (_shapeBackground && shaped && !isShard) quality->ApplyShapeBackground(_shapeBackground, shape);
  if (_shapeGradient && shaped && !isShard) quality->ApplyGradientShape(_shapeGradient, shape);
  Toggle(_shapeBorder, shaped);
  Toggle(_shapeBackground, shaped && !isShard);
}

void ItemPreview::PopulateQuality(const data::QualityAssets& quality, int stars) {
  if (_itemQuality) _itemQuality->SetQuality(*quality);
  if (_starRating) _starRating->SetStarRating(stars);
  ShowStars(stars > 0);
}

void ItemPreview::PopulateLevel(const items::ItemData& entry) {
  Write(_itemLevel, HasLevel(entry) ? Formats::FormatLevel(entry.Level) : "");
}

// Three cases: an entry with a level shows its power at that level; a guard or pilot shows its
// modifier if _showPowerWithShards is set; anything else gets an empty text, which hides the
// label.
void ItemPreview::PopulatePower(const items::ItemData& entry) {
  if (!_itemPower) return;
  const items::GSItem& item = entry.GameItemData;
  if (HasLevel(entry)) return Write(_itemPower, CalculatePowerAsString(item, *entry.Level));
  Write(_itemPower, item.IsPilotOrGuard() && _showPowerWithShards ? CalculatePowerModAsString(item) : "");
}

void ItemPreview::PopulateStats(const items::ItemData& entry) {
  if (!_itemStats) return;
  // A currency shown before has switched the stats off.
  _itemStats->SetActive(true);
  _itemStats->PopulateItemStats(entry.Id ? std::optional(entry) : std::nullopt);
}

void ItemPreview::PopulateShards(const items::ItemData& entry) {
  if (!_shardPanel || !entry.GameItemData.IsPilotOrGuard()) return;
  // Without a place in a star chain there is nothing to tell, and the panel stays as it was.
  const auto answer = _crafting->GetUpgradeCost(entry);
  if (!answer) return;
  // A cost without crafting details means that there is no further step, so the entry is treated
  // as the top of its chain.
  if (!answer->CraftingDetails) return PopulateTopOfChain(entry);

  // Only an entry that says so is locked here.
  items::ItemData asked = entry;
  asked.Unlocked = entry.Unlocked.value_or(true);
  const auto standing = _crafting->GetShardStanding(asked);
  if (!standing) return;
  _shardPanel->SetData(standing->Held, standing->Required, standing->IsMax, standing->Shard);
  _shardPanel->SetActive(true);
}

// Relies on PopulateShards having checked the panel. With 12 shards held the panel gets 12, a
// requirement of -1 and the maximum flag. Shards missing from the inventory, or held without a
// count, give 0.
void ItemPreview::PopulateTopOfChain(const items::ItemData& entry) {
  const std::vector<int> ids = _crafting->GetShardsId(entry);
  const int shardId = ids.empty() ? 0 : ids.front();
  const auto& held = _inventory->Inventory().Items;
  const auto owned = std::ranges::find(held, std::optional(shardId), &items::ItemData::Id);
  const items::GSItem shard = _catalogue->GetItem(shardId);
  _itemData = shard;
  _shardPanel->SetData(owned == held.end() ? 0 : owned->Count.value_or(0), -1, true,
                       {.Id = shardId, .Count = 0, .GameItemData = shard});
  _shardPanel->SetActive(true);
}

void ItemPreview::SetAmount(int amount) {
  const std::string text = _isCurrency ? Formats::FormatCurrencyNumber(amount) : Formats::FormatXAmount(amount);
  // Writing shows the label again, so a caller that wants the count hidden calls ShowCount(false)
  // afterwards.
  if (_itemAmount) return Write(_itemAmount, text);
  if (_tile) _tile->SetAmount(text);
}

// This and the next two switches last only until the next fill, which sets the visibility again
// from the content.
void ItemPreview::ShowStars(bool shown) {
  Toggle(_starRating, shown);
}
void ItemPreview::ShowName(bool shown) {
  Toggle(_itemName, shown);
}
void ItemPreview::ShowDescription(bool shown) {
  Toggle(_itemDescription, shown);
}

// Takes the same route as SetAmount, so it switches the place where the amount was written.
void ItemPreview::ShowCount(bool shown) {
  if (_itemAmount) return _itemAmount->SetActive(shown);
  if (_tile) _tile->ToggleAmount(shown);
}

}  // namespace corvane::ui
