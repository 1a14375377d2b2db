/*
 * Fills a scrolling list with pooled cards in three sections. LoadContainer clears the old cards
 * and starts one of two coroutines, which gather and sort the items, wait for their icons, add the
 * cards and end in ShowCards. Because waiting lets other calls in, each load carries a number and
 * gives up if _load has moved on in the meantime. Dispose raises that number too, and makes the
 * next fill animate again.
 */
#include "game/ui/cards/item_container.h"

#include <ranges>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/cards/item_icon_loading_service.h"

namespace corvane::ui {
namespace {

constexpr float ArrowOffset = 20;

// The values are indices into _listParents and _tiledParents, so both lists need three parents in
// this order.
enum Section { Free, Fitted, NotFound };

// Pairs compare stars first and level second: 3 stars at level 10 rank below 4 stars at level 1.
auto Worth(const items::ItemData& item) {
  return std::pair(item.GameItemData.StarRating, item.Level);
}

}  // namespace

CORVANE_COMPONENT(ItemContainer);

void ItemContainer::Describe(Fields<ItemContainer>& f) {
  f("scroll", &ItemContainer::_scroll).Required();
  f("listParents", &ItemContainer::_listParents).Required();
  f("tiledParents", &ItemContainer::_tiledParents).Required();
  f("upArrow", &ItemContainer::_upArrow).Required();
  f("sequencer", &ItemContainer::_sequencer).Required();
}

void ItemContainer::Update() {
  _upArrow->SetActive(_scroll->Offset().y >= ArrowOffset);
}

void ItemContainer::LoadContainer(const LoadParams& params) {
  if (!IsActiveAndEnabled()) return;
  // Goes before ClearItemCards, so that the sequencer lets go of the animation groups before their
  // cards return to the pool.
  FinishAnimationSequence();
  _scroll->ScrollTo({0, 0});
  ClearItemCards();
  const int load = ++_load;
  // Set before the load starts, because ShowCards clears it, and that may happen before the call
  // below returns if the icons are already there.
  _isFilling = params.ItemCategory != items::ItemCategory::Shard;
  if (params.ItemCategory == items::ItemCategory::Shard) {
    Log::Warning("Inventory should not load the shard items.");
    // No cards have been added, so this just hides the empty sections and ends the fill.
    ShowCards();
  } else if (params.ItemCategory == items::ItemCategory::Pilot || params.ItemCategory == items::ItemCategory::Guard) {
    LoadCollection(params, load).Forget();
  } else {
    LoadEquipment(params, load).Forget();
  }
}

// The parameters are taken by value because the coroutine goes on after the caller's own have
// gone.
Async<> ItemContainer::LoadEquipment(LoadParams params, int load) {
  // Stays null when nothing is to be left out, and then the comparison below keeps the fitted
  // items of all units.
  const auto edited = params.SkipCurrentEquippedItem && params.EquipmentView
                          ? guards::Squad::GetUnit(_squads->Squad(), _equipment->CurrentUnitIndex())
                          : nullptr;
  std::vector<items::ItemData> items = _equipment->GetUnequippedItemsByCategory(params.ItemCategory);
  for (const auto& [item, unit] : _equipment->GetEquippedItemsByCategory(params.ItemCategory)) {
    if (unit != edited) items.push_back(item);
  }
  // Sorted from worst to best and walked backwards below: 3 stars at level 5, 4 at level 1 and 3
  // at level 9 appear as 4/1, 3/9, 3/5.
  std::stable_sort(items.begin(), items.end(),
                   [](const items::ItemData& a, const items::ItemData& b) { return Worth(a) < Worth(b); });

  std::vector<std::string> iconIds;
  iconIds.reserve(items.size());
  for (const items::ItemData& item : items) iconIds.push_back(item.GameItemData.IconID);
  const Icons icons = co_await _icons->Get(std::move(iconIds));
  // A newer load or Dispose came in during the wait. Going on would mix these cards with those of
  // another fill.
  if (load != _load) co_return;
  for (const items::ItemData& item : std::views::reverse(items)) {
    // Items without an id are skipped, as their cards would be empty slots, and
    // SelectFirstItemOfContainer relies on each card having an item.
    if (item.Id) AddCard(item, true, params, icons)->ToggleAmount(!item.IsEquipped());
  }
  ShowCards();
}

Async<> ItemContainer::LoadCollection(LoadParams params, int load) {
  const bool inTutorial = _tutorial->TutorialIsInProgress();
  auto entries = _collection->GenerateCollectionItemData(params.ItemCategory, params.ForceReload || inTutorial);
  // Locked ones first, then more stars, then those that lack shards, then those that lack credits.
  std::ranges::stable_sort(entries, {},
                           [](const items::CollectionItemData& entry) { return entry.GetSortingNumber({}); });

  std::vector<std::string> iconIds;
  for (const items::CollectionItemData& entry : entries) iconIds.push_back(entry.Item.GameItemData.IconID);
  const Icons icons = co_await _icons->Get(std::move(iconIds));
  if (load != _load) co_return;

  Ref<ItemCard> unlockable;
  Ref<ItemCard> equippable;
  for (const items::CollectionItemData& entry : entries) {
    items::ItemData item = entry.Item;
    if (!item.Id) continue;
    // A collection entry does not say who wears it, so the equipment id is copied from the unit.
    // This has to precede AddCard, which picks the section, and the card uses the id to find its
    // wearer.
    for (const Shared<guards::Unit>& unit : _squads->Squad()->Units) {
      const auto& worn = unit->GetItemByCategory(params.ItemCategory);
      if (worn && worn->Id == item.Id) {
        item.EquipmentId = worn->EquipmentId;
        break;
      }
    }
    const bool isUnlocked = item.Unlocked.value_or(false);
    const Ref<ItemCard> card = AddCard(item, isUnlocked, params, icons);
    // These come after spawning, because setting up the card fills its tile anew.
    card->ToggleLevel(false);
    card->ToggleAmount(false);
    // Both candidates are the first match in sorted order. A guard that can be crafted or upgraded
    // takes precedence over an item that is merely free to fit.
    if (!unlockable && entry.CanUpgradeOrCraft() && params.ItemCategory == items::ItemCategory::Guard)
      unlockable = card;
    if (!equippable && isUnlocked && !item.IsEquipped()) equippable = card;
  }

  if (const Ref<ItemCard> chosen = unlockable ? unlockable : equippable; inTutorial && chosen) {
    chosen->SetTutorialHighlight(true);
    OnTutorialCardChosen(chosen, chosen == unlockable);
  }
  ShowCards();
}

Ref<ItemCard> ItemContainer::AddCard(const items::ItemData& item, bool isUnlocked, const LoadParams& params,
                                     const Icons& icons) {
  // Not being unlocked outweighs being fitted, so a locked item lands in the last section in any
  // case.
  const Section section = !isUnlocked ? NotFound : item.IsEquipped() ? Fitted : Free;
  const bool canBeDragged = params.ContextType == ItemCard::ContextType::InventoryPanel_List;
  const auto icon = icons.find(item.GameItemData.IconID);
  // An icon that was not loaded is passed as an empty sprite, and the card then keeps the item's
  // own picture.
  return _itemCards.emplace_back(_pool->Spawn({.ItemData = item,
                                               .Parent = (_isTiled ? _tiledParents : _listParents).at(section),
                                               .IsTiled = _isTiled,
                                               .Context = params.ContextType,
                                               .IsEquipped = item.IsEquipped(),
                                               .AddDragHandlerComponent = canBeDragged,
                                               .IsDragEquipSetup = canBeDragged,
                                               .EquipmentView = params.EquipmentView,
                                               .Icon = icon == icons.end() ? engine::Sprite() : icon->second}));
}

void ItemContainer::ShowCards() {
  _isFilling = false;
  // Both layouts are gone through, since SetTiled may have switched between them since the last
  // fill.
  for (const auto* parents : {&_listParents, &_tiledParents}) {
    for (const Ref<engine::SceneObject>& parent : *parents) parent->SetActive(parent->ChildCount() > 0);
  }
  // The flag is used up here, so later fills show their cards at once until Dispose sets it again.
  if (!std::exchange(_isFresh, false)) return _sequencer->SetAllToFinalState();
  for (const Ref<ItemCard>& card : _itemCards) _sequencer->UIAnimationGroups.push_back(card->ShowAnimationGroup());
  // The cards are put in their starting state before playing, so that those whose turn comes later
  // do not show early.
  _sequencer->SetAllToInitialState();
  _sequencer->Play();
}

void ItemContainer::SelectFirstItemOfContainer() {
  if (_itemCards.empty()) return;
  const auto free =
      std::ranges::find_if(_itemCards, [](const auto& card) { return !card->Item().value().IsEquipped(); });
  _bus->Fire(items::ItemSelectedSignal{(free == _itemCards.end() ? _itemCards.front() : *free)->Item().value()});
}

void ItemContainer::Dispose() {
  // A load that still waits for its icons adds nothing after this.
  ++_load;
  // A load that gives up returns before ShowCards, so the flag has to be cleared here.
  _isFilling = false;
  ClearItemCards();
  _isFresh = true;
  FinishAnimationSequence();
}

void ItemContainer::FinishAnimationSequence() {
  _sequencer->Stop();
  // The end state must be set before the groups are forgotten, or cards caught halfway would stay
  // that way.
  _sequencer->SetAllToFinalState();
  _sequencer->UIAnimationGroups.clear();
}

void ItemContainer::ClearItemCards() {
  // The member is emptied first, so that listeners called while a card is put away find no cards
  // that are on their way out.
  for (const Ref<ItemCard>& card : std::exchange(_itemCards, {})) _pool->Despawn(card);
}

}  // namespace corvane::ui
