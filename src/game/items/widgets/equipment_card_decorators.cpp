/*
 * Sets up an equipment card in stages, where each decorator shows, hides or fills its own share of
 * the card's parts. CardChain runs them in a fixed order, which matters because later stages
 * overwrite what earlier ones reset: ItemState hides _craftItem, which SelectionDecorator may show
 * again, and EquippedState hides the source tab, which Upgradeable may bring back. Cards are set
 * up repeatedly, so stages also turn off what a previous state left on. SelectionDecorator and
 * HasStats remember the cards they have seen and go over them again when the selection changes.
 */
#include "game/items/widgets/equipment_card_decorators.h"

#include <algorithm>

#include "core/scope_exit.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/backend/account/i_character_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/squad.h"
#include "game/items/i_game_item_service.h"
#include "game/items/widgets/item_shard_panel.h"
#include "game/ui/item_texts.h"
#include "game/ui/layout/size_followers.h"
#include "game/ui/molecules/item_tile.h"

namespace corvane::items::decorators {
namespace {

void SetShown(const Ref<engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// An item without an Id counts as no item here, and ItemState then draws the card by its category.
bool HasIdentifiedItem(const Card& card) {
  return card.ItemData() && card.ItemData()->Id;
}

// Reads the item on the card, so an empty card gives Default. CreationDetails().ItemCategory,
// which other stages test, does not depend on an item being present.
ItemCategory OwnCategory(const Card& card) {
  return card.ItemData() ? card.ItemData()->Category() : ItemCategory::Default;
}

bool CarriesShards(ItemCategory category) {
  return category == ItemCategory::Pilot || category == ItemCategory::Guard || category == ItemCategory::Shard;
}

// Splits the cards between Upgradeable, which handles these categories, and HasLevel, which
// returns early for them, so only one of the two writes the level panel and label.
bool ShowsShardProgress(ItemCategory category) {
  return CarriesShards(category) || category == ItemCategory::Materials;
}

int LevelOf(const Card& card) {
  return card.ItemData() ? card.ItemData()->Level.value_or(1) : 1;
}

/// Drops the cards that were destroyed; the others stay listed, spawned or not.
void ForgetDestroyed(std::vector<Ref<Card>>& cards) {
  std::erase_if(cards, [](const Ref<Card>& card) { return !card; });
}

/// Runs `decorate` on every listed card that still exists, unless such a run is under way already.
template <class Decorate>
void DecorateListed(std::vector<Ref<Card>>& cards, bool& isProcessing, Decorate decorate) {
  // A nested run is dropped, not queued; a decorate that sets off another selection change could
  // otherwise start over without end.
  if (isProcessing) return;
  isProcessing = true;
  const ScopeExit done([&] { isProcessing = false; });
  ForgetDestroyed(cards);
  // Walks a copy, since decorate can reach Remember and grow the list, which would invalidate the
  // iterators. A card may also be destroyed during the walk, hence the check.
  for (const Ref<Card>& card : std::vector(cards)) {
    if (card) decorate(*card);
  }
}

void Remember(std::vector<Ref<Card>>& cards, Card& card) {
  if (std::ranges::find(cards, Ref<Card>(&card)) == cards.end()) cards.emplace_back(&card);
}

}  // namespace

ItemState::ItemState(Ref<data::UiAssetService> assets, Ref<IGameItemService> catalogue)
    : _assets(std::move(assets)), _catalogue(std::move(catalogue)) {}

void ItemState::Decorate(Card& card) {
  SetShown(card._craftItem, false);
  SetShown(card._fadedOverlay, false);
  if (HasIdentifiedItem(card)) {
    const ItemData& item = *card.ItemData();
    card._iconBackground->SetActive(false);
    card._iconImage->SetActive(true);
    data::ShowSprite(card._categoryImage, {});
    card._categoryImage->SetActive(false);
    data::ShowSprite(card._iconImage, _assets->GetItemIcon(item));
    if (card._nameLabel) ShowItemName(*card._nameLabel, *_catalogue, item);
    if (card._power) {
      // Pilots and guards show a modifier with a plus sign, worked out without the level; other
      // items show their power at their level, or at level 1 if it is missing.
      card._power->SetText(item.GameItemData.IsPilotOrGuard()
                               ? "+" + ui::CalculatePowerModAsString(item.GameItemData)
                               : ui::CalculatePowerAsString(item.GameItemData, item.Level.value_or(1)));
      card._power->SetColor(_assets->GetQualityAssets(card.ItemData())->FontColor);
    }
    // Only switches the frame on; QualityState, next in the chain, gives it a border or empties
    // it.
    card._qualityImage->SetActive(true);
  } else {
    card._iconBackground->SetActive(true);
    card._iconImage->SetActive(false);
    card._categoryImage->SetActive(true);
    data::ShowSprite(card._categoryImage, _assets->GetCategoryIcon(card.CreationDetails().ItemCategory));
    if (card._nameLabel) card._nameLabel->SetText({});
    card._qualityImage->SetActive(false);
  }
}

void QualityState::Decorate(Card& card) {
  const auto& item = card.ItemData();
  const bool hasRating = item && item->GameItemData.StarRating;
  // Without a rating the assets stay empty, and the steps below then reset the materials, stars
  // and border of an earlier item.
  const data::QualityAssets quality = hasRating ? _assets->GetQualityAssets(item) : data::QualityAssets();
  const engine::GraphicMaterial material = quality ? quality->Material : engine::GraphicMaterial();
  for (const Ref<engine::Image>& image : {card._levelQuality, card._lockQuality, card._quantityQuality}) {
    if (image) image->SetMaterial(material);
  }
  if (card._stars) {
    // Shards keep the border and materials of their quality but get no stars: a shard rated 3
    // leads to SetStars(0), another item rated 3 to SetStars(3).
    card._stars->SetStars(hasRating && item->Category() != ItemCategory::Shard ? *item->GameItemData.StarRating : 0);
  }
  if (quality) {
    quality->ApplyBorder(card._qualityImage, ShapeId::Default);
  } else {
    card._qualityImage->SetSprite({});
  }
}

void TiledState::Decorate(Card& card) {
  const bool isFull = card.CreationDetails().IsFull;
  card._tiledPanel->SetActive(!isFull);
  card._fullPanel->SetActive(isFull);
  if (card._panelSizeFollower)
    card._panelSizeFollower->ChangeTarget(isFull ? card._fullPanelSize : card._tiledPanelSize);
  SetShown(card._iconBackgroundWarning, !HasIdentifiedItem(card) && !isFull);
}

EquippedState::EquippedState(Ref<guards::ISquadController> squads, Ref<guards::IEquipmentController> equipment)
    : _squads(std::move(squads)), _equipment(std::move(equipment)) {}

// Returns the first unit in squad order whose slot for this category holds the id, or null when
// there is no squad or no match.
Shared<guards::Unit> EquippedState::GetUnit(ItemCategory category, const std::string& equipmentId) const {
  const Shared<guards::Squad> squad = _squads->Squad();
  if (!squad) return nullptr;
  for (const Shared<guards::Unit>& unit : squad->Units) {
    const guards::Unit::Slot& slot = unit->GetItemByCategory(category);
    if ((slot ? slot->EquipmentId : std::string()) == equipmentId) return unit;
  }
  return nullptr;
}

void EquippedState::Decorate(Card& card) {
  const bool isEquipped = card.IsEquipped();
  bool isFull = false;
  bool isCurrent = false;
  if (isEquipped) {
    const ItemData& item = *card.ItemData();
    // If no unit is found, isCurrent and isFull stay false and the card gets _equippedPartialTab.
    if (const Shared<guards::Unit> unit = GetUnit(item.Category(), item.EquipmentId)) {
      card._equippedUnitNumber->SetActive(true);
      // Index counts from 0 and the label from 1, so the unit with Index 0 reads 1.
      card._equippedUnitNumber->SetText(std::to_string(unit->Index + 1));
      isCurrent = unit->Index == _equipment->CurrentUnitIndex();
      SetShown(card._equippedUnitUnderline, isCurrent);
      isFull = unit->IsFullyEquipped();
    }
  } else {
    card._equippedUnitNumber->SetActive(false);
    SetShown(card._equippedUnitUnderline, false);
  }

  // These all go off first, since the card may still show a tab from its last state; then a single
  // tab goes on.
  for (const Ref<engine::SceneObject>& tab :
       {card._availableTab, card._equippedFullTab, card._equippedFullCurrentTab, card._equippedPartialTab,
        card._equippedPartialCurrentTab, card._sourceTab, card._lockedTab, card._lockPanel}) {
    SetShown(tab, false);
  }
  card.SetActiveTab({});

  Ref<engine::SceneObject> tab;
  if (isEquipped) {
    if (isFull) {
      tab = isCurrent ? card._equippedFullCurrentTab : card._equippedFullTab;
    } else {
      tab = isCurrent ? card._equippedPartialCurrentTab : card._equippedPartialTab;
    }
  } else if (CarriesShards(OwnCategory(card))) {
    // ItemData() is present here, because a card without one has the category Default and takes
    // the last branch. A missing Unlocked counts as locked and gives the source tab.
    tab = card.ItemData()->Unlocked.value_or(false) ? card._availableTab : card._sourceTab;
  } else {
    tab = card._availableTab;
  }
  SetShown(tab, true);
  card.SetActiveTab(tab);
  SetShown(card._lockPanel, isEquipped);
}

SelectionDecorator::SelectionDecorator(Ref<Card::SelectedItemHandle> selection,
                                       Ref<backend::ICharacterController> character)
    : _selection(std::move(selection)), _character(std::move(character)) {
  // The handler ignores the item it is given and goes over the listed cards, because the card that
  // loses the selection must change as well as the one that gains it.
  _selection->OnItemCardChanged += {this, [this](const std::optional<ItemData>&) { ReprocessAll(); }};
}

bool SelectionDecorator::IsSelected(const Card& card) const {
  const auto& selected = _selection->CurrentItem();
  // Compares items by value, not cards by identity, so cards with equal items count as selected
  // together.
  return selected && card.ItemData() && *card.ItemData() == *selected;
}

void SelectionDecorator::Decorate(Card& card) {
  Remember(_cards, card);
  const bool isSelected = IsSelected(card);
  if (card.IsSmallCard()) {
    SetShown(card._craftItem, false);
    SetShown(card._fadedOverlay, false);
    SetShown(card._dismantleItem, false);
  } else {
    const ItemCategory category = OwnCategory(card);
    const bool craftable = category != ItemCategory::Pilot && category != ItemCategory::Guard &&
                           category != ItemCategory::Materials && category != ItemCategory::Shard;
    SetShown(card._fadedOverlay, !isSelected && _isFaded);
    // The item must be below the character's level: level 4 with a level 5 character qualifies,
    // level 5 does not. In dismantle mode _dismantleItem takes the place of this part.
    SetShown(card._craftItem, isSelected && craftable && LevelOf(card) < _character->Level() && !_isDismantle);
    SetShown(card._dismantleItem, isSelected && craftable && _isDismantle);
  }
  SetShown(card._statsBlocker, !isSelected);
  SetShown(card._fullPanelHighlight, isSelected);
}

// Stores the flag first, because ProcessFade reads it and so do cards decorated later. Only the
// overlay is updated. Destroyed cards must go before the loop, which dereferences each entry.
void SelectionDecorator::SetFaded(bool isFaded) {
  _isFaded = isFaded;
  ForgetDestroyed(_cards);
  for (const Ref<Card>& card : _cards) ProcessFade(*card);
}

void SelectionDecorator::ProcessFade(Card& card) {
  SetShown(card._fadedOverlay, !card.IsSmallCard() && !IsSelected(card) && _isFaded);
}

void SelectionDecorator::SetDismantle(bool isDismantle) {
  _isDismantle = isDismantle;
  ForgetDestroyed(_cards);
  for (const Ref<Card>& card : _cards) ProcessDismantle(*card);
}

void SelectionDecorator::ProcessDismantle(Card& card) {
  if (card.IsSmallCard()) {
    SetShown(card._dismantleItem, false);
    SetShown(card._craftItem, false);
    return;
  }
  // Materials and shards can be dismantled, though they are never crafted here.
  const ItemCategory category = OwnCategory(card);
  const bool levelable = category != ItemCategory::Guard && category != ItemCategory::Pilot;
  const bool isSelected = IsSelected(card);
  SetShown(card._dismantleItem, levelable && isSelected && _isDismantle);
  SetShown(card._craftItem, levelable && isSelected && LevelOf(card) < _character->Level() && !_isDismantle);
}

void SelectionDecorator::ReprocessAll() {
  DecorateListed(_cards, _isProcessing, [this](Card& card) { Decorate(card); });
}

void GuardPilotOrShard::Decorate(Card& card) {
  // Tests the category the card was created for, so it also applies without an item. Stacked
  // returns early for the same categories, so the quantity panel stays hidden.
  if (!CarriesShards(card.CreationDetails().ItemCategory)) return;
  card._levelPanel->SetActive(false);
  card._quantityPanel->SetActive(false);
}

void Upgradeable::Decorate(Card& card) {
  if (!ShowsShardProgress(card.CreationDetails().ItemCategory)) return;
  if (card._shardPanel) card._shardPanel->Hide();
  SetShown(card._upgradeAvailable, false);
  card._levelPanel->SetActive(false);
  SetShown(card._locked, false);
  card._levelLabel->SetText({});
  if (!HasIdentifiedItem(card)) return;

  const std::optional<crafting::ShardStanding> standing = _crafting->GetShardStanding(*card.ItemData());
  if (!standing) return;
  if (card._shardPanel) card._shardPanel->SetShards(standing->Held, standing->Required, standing->IsMax);
  const bool hasEnough = standing->Held >= standing->Required;
  const bool leadsFurther = !standing->IsMax;
  // With 30 held of 20 required, an unlocked item shows _upgradeAvailable and a locked one
  // _unlockAvailable; at the maximum neither is shown, however many are held.
  SetShown(card._upgradeAvailable, hasEnough && standing->IsUnlocked && leadsFurther);
  SetShown(card._unlockAvailable, hasEnough && leadsFurther && !standing->IsUnlocked);
  if (!hasEnough && !standing->IsUnlocked) {
    SetShown(card._locked, true);
    // EquippedState hides this tab, so it has to run before this stage in both Decorate and
    // Refresh.
    SetShown(card._sourceTab, true);
  }
}

void Stacked::Decorate(Card& card) {
  if (CarriesShards(card.CreationDetails().ItemCategory)) return;
  const std::optional<int> amount =
      HasIdentifiedItem(card) ? std::optional(card.ItemData()->Count.value_or(0)) : std::nullopt;
  card._quantityLabel->SetText(amount ? std::to_string(*amount) : std::string());
  // A count of 5 shows the panel with 5. A missing count is written as 0 but the panel stays
  // hidden, as it does for a card without an identified item.
  card._quantityPanel->SetActive(amount && *amount > 0);
}

void HasLevel::Decorate(Card& card) {
  if (ShowsShardProgress(card.CreationDetails().ItemCategory)) return;
  if (card._shardPanel) card._shardPanel->Hide();
  SetShown(card._upgradeAvailable, false);
  card._levelPanel->SetActive(HasIdentifiedItem(card));
  card._levelLabel->SetText(card.ItemData() ? data::LocalizationHelper::FormatLevel(LevelOf(card)) : std::string());
  SetShown(card._unlockAvailable, false);
  SetShown(card._locked, false);
}

HasStats::HasStats(Ref<Card::SelectedItemHandle> selection) : _selection(std::move(selection)) {
  _selection->OnItemCardChanged += {this, [this](const std::optional<ItemData>&) { CompareToSelected(); }};
}

void HasStats::Decorate(Card& card) {
  Remember(_cards, card);
  const ItemCategory category = OwnCategory(card);
  const bool hasStats = HasIdentifiedItem(card) && category != ItemCategory::Materials &&
                        category != ItemCategory::Default && category != ItemCategory::Shard;
  for (const Ref<engine::SceneObject>& container : card._statsContainers) SetShown(container, hasStats);
}

void HasStats::CompareToSelected() {
  DecorateListed(_cards, _isProcessing, [this](Card& card) { Decorate(card); });
}

CardChain::CardChain(Ref<ItemState> item, Ref<QualityState> quality, Ref<TiledState> tiled, Ref<EquippedState> equipped,
                     Ref<SelectionDecorator> selection, Ref<GuardPilotOrShard> guardPilotOrShard,
                     Ref<Upgradeable> upgradeable, Ref<Stacked> stacked, Ref<HasLevel> level, Ref<HasStats> stats)
    : _item(std::move(item)),
      _quality(std::move(quality)),
      _tiled(std::move(tiled)),
      _equipped(std::move(equipped)),
      _selection(std::move(selection)),
      _guardPilotOrShard(std::move(guardPilotOrShard)),
      _upgradeable(std::move(upgradeable)),
      _stacked(std::move(stacked)),
      _level(std::move(level)),
      _stats(std::move(stats)) {}

void CardChain::Decorate(Card& card) {
  for (Card::IDecorator* decorator : std::initializer_list<Card::IDecorator*>{
           _item.Get(), _quality.Get(), _tiled.Get(), _equipped.Get(), _selection.Get(), _guardPilotOrShard.Get(),
           _upgradeable.Get(), _stacked.Get(), _level.Get(), _stats.Get()}) {
    decorator->Decorate(card);
  }
  // Comes last, so that a card that was inactive appears only when the stages are done.
  card.SetActive(true);
}

// Skips the stages for icon, name, quality, panel layout and stats, so it fits only a card whose
// item is still the one last given to Decorate. The remaining stages keep their order from the
// chain: EquippedState must still reset the tabs before Upgradeable runs.
void CardChain::Refresh(Card& card) {
  for (Card::IDecorator* decorator :
       std::initializer_list<Card::IDecorator*>{_equipped.Get(), _selection.Get(), _guardPilotOrShard.Get(),
                                                _upgradeable.Get(), _stacked.Get(), _level.Get()}) {
    decorator->Decorate(card);
  }
  card.SetActive(true);
}

}  // namespace corvane::items::decorators
