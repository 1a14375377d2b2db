/*
 * Keeps the cards of an inventory list in step with the items of one category. LoadContainer
 * gathers the items and starts FillCollection for pilots and guards, or FillEquipment for the
 * other categories it fills. Both walk the items in display order, reuse a matching card or spawn
 * one from _pool, place it, and despawn the cards that are left over. _itemCards holds the spawned
 * cards, and a fill can span many frames, so _fill has to be stopped before that list is cleared.
 * DelayedConfigureSize runs beside the fill, rebuilds the layout and scrolls to a highlighted
 * card.
 */
#include "game/guards/equipment/equipment_container.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/guards/model/squad.h"
#include "game/items/item_signals.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/layout/content_rescalers.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;
using ui::EquipmentCard;

namespace {

constexpr std::int32_t FreeItemsStart = std::numeric_limits<std::int32_t>::max() - 100000;

/// The collection's order: the unit that wears it, unlocked, stars, complete, then shards; lowest first.
auto CollectionKey(const items::CollectionItemData& entry, const Shared<Squad>& squad, ItemCategory category) {
  int unitKey = -1;
  if (squad) {
    const int units = static_cast<int>(squad->Units.size());
    for (const Shared<Unit>& unit : squad->Units) {
      const Unit::Slot& slot = unit->GetItemByCategory(category);
      if ((slot ? slot->Id : std::nullopt) == entry.Item.Id) {
        // With 3 units, Index 0 gives 3 and Index 2 gives 1, while an item that no unit wears
        // keeps -1. FillCollection walks the sorted list backwards, so the lowest Index comes
        // first on screen.
        unitKey = std::abs(unit->Index - units);
        break;
      }
    }
  }
  const std::optional<bool>& unlocked = entry.Item.Unlocked;
  // Unset gives 0, locked 1 and unlocked 2, which puts unlocked entries ahead once the list is
  // reversed.
  const int unlockKey = !unlocked ? 0 : *unlocked ? 2 : 1;
  return std::tuple(unitKey, unlockKey, entry.Item.GameItemData.StarRating.value_or(0), entry.HasAllItems(),
                    entry.Shard.Held);
}

}  // namespace

CORVANE_COMPONENT(EquipmentContainer);

void EquipmentContainer::Describe(Fields<EquipmentContainer>& f) {
  f("scroll", &EquipmentContainer::_scroll).Required();
  f("content", &EquipmentContainer::_content).Required();
  f("scrollDuration", &EquipmentContainer::_scrollDuration);
}

void EquipmentContainer::LoadContainer(const LoadParams& params) {
  // Returning before _lastItemCategory is set means that the same category still loads when asked
  // for again after the container is shown.
  if (!Node().ActiveInHierarchy()) return;
  if (params.ItemCategory == _lastItemCategory) {
    // A forced reload of the same category keeps the cards and the scroll position, and the fill
    // reuses what still matches.
    if (!params.ForceReload) return;
  } else {
    _lastItemCategory = params.ItemCategory;
    RestartScrollPosition();
    ClearItemCards();
  }

  // A newer fill replaces an older one that still waits for its cards, so that both cannot add the same items.
  _fill.Stop();
  std::vector<Entry> map = BuildItemMap(params.ItemCategory);
  if (params.ItemCategory == ItemCategory::Shard) {
    Log::Warning("Inventory should not load the shard items.");
  } else if (params.ItemCategory == ItemCategory::Pilot || params.ItemCategory == ItemCategory::Guard) {
    _fill = StartRoutine(FillCollection(params, std::move(map)));
  } else {
    _fill = StartRoutine(FillEquipment(params, std::move(map)));
  }
  if (!_sizing.IsRunning()) _sizing = StartRoutine(DelayedConfigureSize());
}

std::vector<EquipmentContainer::Entry> EquipmentContainer::BuildItemMap(ItemCategory category) const {
  std::vector<Entry> map;
  if (category == ItemCategory::Shard) return map;
  const auto byNumber = [this](const ItemData& a, const ItemData& b) {
    return GetSortingNumber(a) < GetSortingNumber(b);
  };
  std::vector<ItemData> free = _equipment->GetUnequippedItemsByCategory(category);
  std::ranges::stable_sort(free, byNumber);
  for (ItemData& item : free) {
    if (std::ranges::find(map, item, &Entry::Item) == map.end()) map.push_back({std::move(item), nullptr});
  }
  std::vector<EquippedItem> worn = _equipment->GetEquippedItemsByCategory(category);
  std::ranges::stable_sort(worn, byNumber, &EquippedItem::Item);
  for (EquippedItem& fitted : worn) {
    // An item that is listed as free and as worn stays one entry, which only gains its unit, so it
    // cannot get two cards.
    const auto held = std::ranges::find(map, fitted.Item, &Entry::Item);
    if (held == map.end()) {
      map.push_back({std::move(fitted.Item), std::move(fitted.Unit)});
    } else {
      held->Unit = std::move(fitted.Unit);
    }
  }
  return map;
}

std::int32_t EquipmentContainer::GetSortingNumber(const ItemData& item) const {
  const bool isEquipped = item.IsEquipped();
  if (isEquipped) {
    if (const Shared<Squad> squad = _squads->Squad()) {
      for (const Shared<Unit>& unit : squad->Units) {
        const Unit::Slot& slot = unit->GetItemByCategory(item.Category());
        if (slot && slot->EquipmentId == item.EquipmentId) return unit->Index;
      }
    }
  }
  const std::int64_t start = isEquipped ? std::numeric_limits<std::int32_t>::max() : FreeItemsStart;
  // Lower numbers come first. A free item with 5 stars at level 20 lies 5020 below its start and
  // precedes one with 4 stars at level 99, which lies 4099 below. Items worn in the squad have
  // returned their unit's Index already; equipped ones without a unit start 100000 higher than
  // free ones, and so normally come last. The sum is taken in 64 bits before it is narrowed.
  return static_cast<std::int32_t>(start - 1000LL * item.GameItemData.StarRating.value_or(0) - item.Level.value_or(0));
}

bool EquipmentContainer::IsWornByCurrentUnit(const ItemData& item, ItemCategory category) const {
  // An empty id would equal the empty id of a slot and make an item that nobody wears look worn.
  if (IsBlank(item.EquipmentId)) return false;
  const Shared<Squad> squad = _squads->Squad();
  const int index = _equipment->CurrentUnitIndex();
  if (!squad || index < 0 || index >= static_cast<int>(squad->Units.size())) return false;
  const Unit::Slot& slot = squad->Units[index]->GetItemByCategory(category);
  return slot && slot->EquipmentId == item.EquipmentId;
}

Ref<EquipmentCard> EquipmentContainer::TakeCard(const ItemData& item, std::vector<Ref<EquipmentCard>>& left,
                                                bool& isNew) {
  const auto kept = std::ranges::find_if(
      left, [&](const Ref<EquipmentCard>& card) { return card && card->ItemData() && *card->ItemData() == item; });
  if (kept != left.end()) {
    Ref<EquipmentCard> card = std::move(*kept);
    // A card taken out of the list cannot serve a second equal item, and what remains in it at the
    // end is what RemoveLeftovers despawns.
    left.erase(kept);
    // A guard or pilot that was unlocked meanwhile keeps its card, with the new record.
    if (card->ItemData()->Unlocked != item.Unlocked) card->CreationDetails().ItemData = item;
    _pool->Refresh(*card);
    isNew = false;
    return card;
  }
  const Ref<EquipmentCard> card = _pool->Spawn(EquipmentCard::CreationParams(item, true), _content->Node());
  // Listed at once, so that ClearItemCards also finds this card when the fill is stopped halfway.
  _itemCards.push_back(card);
  isNew = true;
  return card;
}

void EquipmentContainer::PlaceCard(const Ref<EquipmentCard>& card, int& position) {
  // The position advances only for placed cards, so skipped items leave no gaps in the order.
  card->Node().SetSiblingIndex(position++);
  card->SetTutorialHighlight(false);
  card->SetTutorialHighlightEquip(false);
  card->SetUpDragging(_host, true);
}

void EquipmentContainer::RemoveLeftovers(const std::vector<Ref<EquipmentCard>>& left) {
  for (const Ref<EquipmentCard>& card : left) {
    const auto listed = std::ranges::find_if(_itemCards, [&](const Ref<EquipmentCard>& other) {
      return other && (card == other || (card && card->ItemData() == other->ItemData()));
    });
    // Only cards that the container still lists go back to the pool.
    if (listed == _itemCards.end()) continue;
    Ref<EquipmentCard> leaving = std::move(*listed);
    _itemCards.erase(listed);
    _pool->Despawn(leaving);
  }
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
Routine EquipmentContainer::FillEquipment(LoadParams params, std::vector<Entry> map) {
  // This is a copy: cards spawned below join _itemCards but not this list, and so are not removed
  // as leftovers.
  std::vector<Ref<EquipmentCard>> left = _itemCards;
  int position = 0;
  std::vector<ItemData> items;
  items.reserve(map.size());
  for (const Entry& entry : map) items.push_back(entry.Item);
  // BuildItemMap sorts free and worn items separately, so they are sorted once more as one list.
  // Items worn in the squad lead here by their small unit Index.
  std::ranges::stable_sort(items, {}, [this](const ItemData& item) { return GetSortingNumber(item); });
  for (const ItemData& item : items) {
    if (!item.Id) continue;
    if (params.SkipCurrentEquippedItem && IsWornByCurrentUnit(item, params.ItemCategory)) continue;
    bool isNew = false;
    const Ref<EquipmentCard> card = TakeCard(item, left, isNew);
    PlaceCard(card, position);
    // Spawning is spread over frames, one new card in each, while reused cards cost no wait: ten
    // items with seven kept cards take three frames.
    if (isNew) co_await NextFrame();
  }
  RemoveLeftovers(left);
}

Routine EquipmentContainer::FillCollection(LoadParams params, std::vector<Entry> map) {
  const bool inTutorial = _tutorial->TutorialIsInProgress();
  auto entries = _collection->GenerateCollectionItemData(params.ItemCategory, params.ForceReload || inTutorial);
  const Shared<Squad> squad = _squads->Squad();
  std::ranges::stable_sort(entries, {}, [&](const items::CollectionItemData& entry) {
    return CollectionKey(entry, squad, params.ItemCategory);
  });
  if (entries.empty()) co_return;

  Ref<EquipmentCard> firstUnlockable;
  Ref<EquipmentCard> firstEquippable;
  std::vector<Ref<EquipmentCard>> left = _itemCards;
  int position = 0;
  // The key sorts lowest first, so the reversed walk begins with worn entries and goes on to
  // unlocked ones with the most stars.
  for (const items::CollectionItemData& entry : std::views::reverse(entries)) {
    ItemData record = entry.Item;
    if (params.SkipCurrentEquippedItem) {
      const auto held = std::ranges::find_if(map, [&](const Entry& e) { return e.Unit && e.Item.Id == record.Id; });
      if (held != map.end()) record = held->Item;
    }
    if (!record.Id) continue;
    // The EquipmentId is filled in from the squad's slot before it is used: IsWornByCurrentUnit
    // compares it, and the tutorial's choice below takes a blank one to mean that the card is free
    // to equip.
    if (squad) {
      for (const Shared<Unit>& unit : squad->Units) {
        const Unit::Slot& slot = unit->GetItemByCategory(record.Category());
        if (slot && slot->Id == record.Id) {
          record.EquipmentId = slot->EquipmentId;
          break;
        }
      }
    }
    if (params.SkipCurrentEquippedItem && IsWornByCurrentUnit(record, params.ItemCategory)) continue;

    bool isNew = false;
    const Ref<EquipmentCard> card = TakeCard(record, left, isNew);
    PlaceCard(card, position);
    if (inTutorial) {
      if (entry.HasAllItems() && record.Category() == ItemCategory::Guard && !firstUnlockable) {
        firstUnlockable = card;
        // Taking both places stops any later card from becoming firstEquippable, so the first
        // complete guard in display order is the one pointed at.
        firstEquippable = card;
      } else if (record.Unlocked.value_or(false) && IsBlank(record.EquipmentId) && !firstEquippable) {
        firstEquippable = card;
      }
    }
    if (isNew) co_await NextFrame();
  }
  RemoveLeftovers(left);

  if (!inTutorial) co_return;
  if (firstUnlockable) {
    firstUnlockable->SetTutorialHighlight(true);
    _tutorial->PointAtCollectionCard(true, firstUnlockable->TutorialTrigger(), nullptr);
  } else if (firstEquippable) {
    firstEquippable->SetTutorialHighlight(true);
    firstEquippable->SetTutorialHighlightEquip(true);
    _tutorial->PointAtCollectionCard(false, firstEquippable->TutorialTrigger(),
                                     firstEquippable->TutorialEquipTrigger());
  }
  // The list holds still while the tutorial runs, and so brings the card that it points at into view itself.
  const Ref<EquipmentCard> pointed = firstUnlockable ? firstUnlockable : firstEquippable;
  if (!pointed) co_return;
  // The scroll target is computed from the card's position and the scroll range, which have to
  // reflect the cards just placed.
  _content->ForceRebuild();
  _scroll->GetRect().RebuildLayout();
  GoToEquipmentCard(pointed);
}

Routine EquipmentContainer::DelayedConfigureSize() {
  _content->ForceRebuild();
  co_await NextFrame();
  _scroll->GetRect().RebuildLayout();
  co_await NextFrame();
  // The search waits until both rebuilds are done, as the scrolling relies on settled positions.
  // Without a highlighted card the list stays where it is.
  const auto highlighted =
      std::ranges::find_if(_itemCards, [](const Ref<EquipmentCard>& card) { return card && card->IsHighlighted(); });
  if (highlighted != _itemCards.end()) GoToEquipmentCard(*highlighted);
}

void EquipmentContainer::GoToEquipmentCard(const Ref<EquipmentCard>& card) {
  if (!card) return;
  _scroll->StopMovement();
  // AnchoredPosition is relative to the parent, so a card that sits under another node gives no
  // offset within this list.
  if (card->Node().GetParent() != &_content->Node()) return;
  const engine::RectTransform* rect = engine::RectTransform::Of(&card->Node());
  // Positions run downwards as negative values: a card at -500 with buffers of 20 and 10 gives an
  // offset of 470, which is cut to 300 if the range ends there.
  const float offset = rect ? -rect->AnchoredPosition().y - _content->StartBuffer - _content->SpaceBuffer : 0;
  // Content that fits has nothing to scroll, and the clamp below needs an upper bound that is not
  // negative.
  if (_scroll->Range().y <= 0) return _scroll->ScrollTo({_scroll->Offset().x, 0});
  _scroll->ScrollTo({_scroll->Offset().x, std::clamp(offset, 0.0f, _scroll->Range().y)}, _scrollDuration);
}

void EquipmentContainer::RestartScrollPosition() {
  _scroll->StopMovement();
  _scroll->ScrollTo({_scroll->Offset().x, 0});
  _content->ForceRebuild();
}

void EquipmentContainer::SelectFirstItemOfContainer() {
  if (_itemCards.empty()) return;
  const auto free = std::ranges::find_if(
      _itemCards, [](const Ref<EquipmentCard>& card) { return card && card->HasItem() && !card->IsEquipped(); });
  // If every card is equipped or empty, the first one in _itemCards is chosen; that list follows
  // the order of spawning, not the order on screen.
  const Ref<EquipmentCard>& chosen = free == _itemCards.end() ? _itemCards.front() : *free;
  if (chosen && chosen->ItemData()) _bus->Fire(items::ItemSelectedSignal{*chosen->ItemData()});
}

void EquipmentContainer::Dispose() {
  // Without this reset, loading the same category again would return early and leave the list
  // empty.
  _lastItemCategory = ItemCategory::Default;
  ClearItemCards();
}

void EquipmentContainer::ClearItemCards() {
  // A fill that resumed later would go on working with cards that have already been returned to
  // the pool.
  _fill.Stop();
  // The exchange empties _itemCards before the first Despawn, so code reached from there finds no
  // card that is on its way out.
  for (const Ref<EquipmentCard>& card : std::exchange(_itemCards, {})) _pool->Despawn(card);
}

}  // namespace corvane::guards
