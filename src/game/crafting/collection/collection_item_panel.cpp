/*
 * Fills a scrollable grid with pooled cards for the guards or the pilots of the collection. Show
 * must come before LoadCollection, which does nothing on an inactive panel;
 * BuildAnimationSequencer comes after it, as it works from the cards then spawned. The cards in
 * _itemCards belong to the pool and are handed back before each new load, on Hide and on Dispose.
 * _firstUnlockableGuardCard points at one of those cards, so it is reset together with them.
 */
#include "game/crafting/collection/collection_item_panel.h"

#include <ranges>
#include <utility>

#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/app/base_view.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/i_inventory_controller.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/layout/content_rescalers.h"

namespace corvane::crafting {

using items::ECollectionTypeOfPanel;
using items::ItemCategory;
using ui::ItemCard;

CORVANE_COMPONENT(CollectionItemPanel);

void CollectionItemPanel::Describe(Fields<CollectionItemPanel>& f) {
  // Not required: a template that leaves it out gets a guard panel, the default of the field.
  f("typeOfPanel", &CollectionItemPanel::_typeOfPanel);
  f("listScroll", &CollectionItemPanel::_listScroll).Required();
  f("listContent", &CollectionItemPanel::_listContent).Required();
  f("tiledScroll", &CollectionItemPanel::_tiledScroll).Required();
  f("tiledContent", &CollectionItemPanel::_tiledContent).Required();
  f("sequencer", &CollectionItemPanel::_sequencer).Required();
}

void CollectionItemPanel::Initialize(Ref<app::BaseView> collectionView) {
  _collectionView = std::move(collectionView);
  _equipment->Reload();
  _inventory->GetCollection({});
  DespawnAll();
}

void CollectionItemPanel::LoadCollection() {
  // Returns before anything is touched, so cards from an earlier load stay in place.
  if (!Node().ActiveInHierarchy()) return;
  _sequencer->Stop();
  for (const Ref<engine::ScrollView>& scroll : {_listScroll, _tiledScroll}) {
    scroll->StopMovement();
    engine::RectTransform& content = *scroll->Content();
    // Back to the top: only the vertical offset is reset, the horizontal one is kept. Movement is
    // stopped first, so that a scroll still in motion does not carry the content away again.
    content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
  }
  DespawnAll();

  // Any type other than Guard loads pilots, and that includes Both.
  const ItemCategory category =
      _typeOfPanel == ECollectionTypeOfPanel::Guard ? ItemCategory::Guard : ItemCategory::Pilot;
  for (const items::CollectionItemData& entry : _collection->GenerateCollectionItemData(category, false)) {
    const Ref<ItemCard> card = _pool->Spawn({.ItemData = entry.Item,
                                             .Parent = Ref<engine::SceneObject>(_tiledContent->Node()),
                                             .IsTiled = true,
                                             .Context = ItemCard::ContextType::CollectionPanel});
    // The grid places each tile from its top left corner.
    engine::RectTransform& rect = *engine::RectTransform::Of(&card->Node());
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    card->ToggleLevel(false);
    card->ToggleAmount(false);
    // A pooled card may have been the highlighted one in an earlier load, so the highlight is
    // cleared on each card before one is chosen.
    card->SetTutorialHighlight(false);
    _itemCards.push_back(card);
    // Each guard that can be unlocked takes the place in turn, so the last one of the collection keeps it.
    if (_typeOfPanel == ECollectionTypeOfPanel::Guard && entry.CanUpgradeOrCraft()) _firstUnlockableGuardCard = card;
  }
  // Waits for the end of the loop, because a later entry can still take the place; highlighting
  // inside the loop would light several cards.
  if (_firstUnlockableGuardCard) _firstUnlockableGuardCard->SetTutorialHighlight(true);

  // The contents are rebuilt once the cards are in and before the scroll views, whose layout
  // depends on the size of what they hold.
  _tiledContent->ForceRebuild();
  _listContent->ForceRebuild();
  _listContent->ForceRebuild();
  for (const Ref<engine::ScrollView>& scroll : {_listScroll, _tiledScroll}) scroll->GetRect().RebuildLayout();
}

void CollectionItemPanel::Show() {
  Node().SetActive(true);
}

void CollectionItemPanel::Hide() {
  DespawnAll();
  _sequencer->Stop();
  _sequencer->SetAllToFinalState();
  // The groups came from cards that are back in the pool, so they must not be played again when
  // the panel next shows.
  _sequencer->UIAnimationGroups.clear();
  Node().SetActive(false);
}

void CollectionItemPanel::Dispose() {
  DespawnAll();
}

void CollectionItemPanel::BuildAnimationSequencer() {
  _sequencer->UIAnimationGroups.clear();
  // With cards A, B and C the groups are added as C, B, A. Empty references are skipped.
  for (const Ref<ItemCard>& card : std::views::reverse(_itemCards)) {
    if (card) _sequencer->UIAnimationGroups.push_back(card->ShowAnimationGroup());
  }
}

void CollectionItemPanel::DespawnAll() {
  _firstUnlockableGuardCard = {};
  // The exchange empties _itemCards before the first card goes back, so a second call finds
  // nothing and no card is returned to the pool twice.
  for (const Ref<ItemCard>& card : std::exchange(_itemCards, {})) {
    if (card) _pool->Despawn(card);
  }
}

}  // namespace corvane::crafting
