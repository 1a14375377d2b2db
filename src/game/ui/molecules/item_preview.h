#pragma once

#include "core/dependency.h"
#include "game/crafting/crafting_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/economy_fwd.h"
#include "game/items/items_fwd.h"
#include "game/ui/molecules/molecule.h"
#include "game/ui/molecules/reward_preview_data.h"

namespace corvane::ui {
class ItemTile;
class ShardPanelMolecule;
class StarRatingMolecule;
class StatsContainer;
}  // namespace corvane::ui

namespace corvane::ui {

class QualityAttribute;

/// Shows one thing that a player can get or own: an item, a guard, a pilot, a shard or an amount of a currency.
///
///     <Include template="rewards/preview" id="preview" size="88"/>      just the tile
///     <Column with="ItemPreview">...</Column>                           a layout of your own
///
/// It fills whichever of these ids it finds below itself: `tile` (items/tile), `itemName`, `itemDescription`,
/// `itemAmount` (else the tile's corner), `itemLevel`, `itemPower`, `starRating`, `itemStats`, `shardPanel`,
/// `itemQuality`; `guardIcon` and `pilotIcon` (an ImageMolecule each: a guard's portrait, a pilot's picture, shown in
/// place of the tile's picture); `shapeBorder`, `shapeBackground` and `shapeGradient` (images: the frame of an item
/// whose catalogue shape is not the default one, and of a shard). Every fill replaces all of the last one at once; only
/// the picture follows later. It takes no input.
class ItemPreview final : public Molecule {
 public:
  using Data = RewardPreviewData;

  static void Describe(Fields<ItemPreview>& f);

  /// The catalogue entry of what is shown; none for a currency.
  const std::optional<items::GSItem>& ItemData() const { return _itemData; }

  void SetItem(items::ItemData entry);
  /// No reward hides the widget; one that is neither an item nor a currency changes nothing.
  void SetReward(const Shared<items::Reward>& reward);
  void SetReward(const Data& data);
  /// Writes another figure in the style of what is shown: "x3", or "2,400" for a currency.
  void SetAmount(int amount);

  void ShowStars(bool shown);
  void ShowName(bool shown);
  void ShowDescription(bool shown);
  void ShowCount(bool shown);

 private:
  void PopulateItem(const items::ItemData& entry, const items::ItemData& owned);
  void PopulateCurrency(Async<engine::Sprite> icon, const std::string& name, int amount);
  void PopulateQuality(const data::QualityAssets& quality, int stars);
  void PopulateLevel(const items::ItemData& entry);
  void PopulatePower(const items::ItemData& entry);
  void PopulateStats(const items::ItemData& entry);
  void PopulateShards(const items::ItemData& entry);
  /// The shards that the top of a star chain keeps gathering, and none needed.
  void PopulateTopOfChain(const items::ItemData& entry);
  /// The tile's picture, a guard's portrait or a pilot's picture, by the category of what is shown.
  void PopulateIcon(const items::ItemData& entry);
  void PopulateShape(const data::QualityAssets& quality, items::ShapeId shape);
  /// A currency has no portrait and no shape.
  void HideCurrencyUnrelatedInformation();

  Ref<data::UiAssetService> _assets;
  Lazy<crafting::ICraftingService> _crafting;
  Ref<items::IGameItemService> _catalogue;
  /// Only shards and currencies need it.
  Lazy<economy::IRewardAssetService> _rewardAssets;
  Lazy<items::IInventoryController> _inventory;

  Ref<ui::ItemTile> _tile;
  Ref<StarRatingMolecule> _starRating;
  Ref<QualityAttribute> _itemQuality;
  Ref<ui::ShardPanelMolecule> _shardPanel;
  Ref<ui::StatsContainer> _itemStats;
  Ref<engine::Label> _itemName;
  Ref<engine::Label> _itemDescription;
  Ref<engine::Label> _itemAmount;
  Ref<engine::Label> _itemLevel;
  Ref<engine::Label> _itemPower;
  Ref<ImageMolecule> _guardIcon;
  Ref<ImageMolecule> _pilotIcon;
  Ref<engine::Image> _shapeBorder;
  Ref<engine::Image> _shapeBackground;
  Ref<engine::Image> _shapeGradient;
  /// A shard is shown as the player's guard or pilot of its chain.
  bool _showShardAsItem = false;
  /// The description is only for items without stats.
  bool _noStatsShowDescription = false;
  /// Guards and pilots show their power modifier.
  bool _showPowerWithShards = false;

  std::optional<items::GSItem> _itemData;
  bool _isCurrency = false;

 public:
  using Services = engine::Injected<&ItemPreview::_assets, &ItemPreview::_crafting, &ItemPreview::_catalogue,
                                    &ItemPreview::_rewardAssets, &ItemPreview::_inventory>;
};

}  // namespace corvane::ui
