/*
 * Drives the equipment panel from signals: a selected item, an empty slot or a dismantled item
 * shows the panel, and the first two also settle the worn item's card and load the category's
 * list. The dismantle path picks a card and gets the same result by firing the selection signal
 * itself. _lastItemCategory ties the calls together: it skips repeated loads, names the category
 * to auto-fit, and returns to Default in Hide and Dispose so that the next load runs. Initialize
 * must come first, since it subscribes and passes the host on.
 */
#include "game/guards/equipment/equipment_panel.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/data/localization/localization_extension.h"
#include "game/guards/equipment/equipment_container.h"
#include "game/guards/equipment/equipment_upgrader.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/model/unit.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;
using ui::EquipmentCard;

CORVANE_COMPONENT(EquipmentViewAnimator);
CORVANE_COMPONENT(EnableObjectOnCategory);
CORVANE_COMPONENT(EquipmentPanel);

void EquipmentViewAnimator::Describe(Fields<EquipmentViewAnimator>& f) {
  f("animator", &EquipmentViewAnimator::_animator);
  f("fading", &EquipmentViewAnimator::_fading);
  f("fadeSeconds", &EquipmentViewAnimator::_fadeSeconds);
}

// With an animator, its flag is the one truth; _viewItems answers only for a panel without one.
bool EquipmentViewAnimator::ViewItems() const {
  return _animator ? _animator->GetBool(AnimatorKey) : _viewItems;
}

void EquipmentViewAnimator::ShowEquipmentPanel(bool value) {
  if (value == ViewItems()) return;
  _viewItems = value;
  if (_animator) return _animator->SetBool(AnimatorKey, value);
  // Without an animator only showing is animated. Hiding just stores the flag, which lets the next
  // show pass the test above and fade in again.
  if (!_fading || !value) return;
  // A fade still running would go on driving the alpha against the new one, so it stops before the
  // alpha returns to 0.
  _fade.Cancel();
  _fading->SetAlpha(0);
  _fade = engine::Tween::Alpha(_fading, 1, _fadeSeconds);
}

void EnableObjectOnCategory::Describe(Fields<EnableObjectOnCategory>& f) {
  f("category", &EnableObjectOnCategory::_category);
  f("disableNotEnable", &EnableObjectOnCategory::_disableNotEnable);
}

// Subscribes here rather than whenever the object is enabled: OnCategoryChanged switches off this
// very node, and a hidden object must still hear the signal that brings it back.
void EnableObjectOnCategory::Construct() {
  _signalBus->Subscribe(this, &EnableObjectOnCategory::OnCategoryChanged);
}

void EnableObjectOnCategory::OnDestroy() {
  if (_signalBus) _signalBus->UnsubscribeAll(*this);
}

void EnableObjectOnCategory::OnCategoryChanged(const items::ItemCategoryChangeSignal& signal) {
  // Acts as an exclusive or: a match with _disableNotEnable false gives true != false, so the
  // object shows; a match with it true gives true != true, so it hides.
  Node().SetActive((signal.ItemCategory == _category) != _disableNotEnable);
}

void EquipmentPanel::Describe(Fields<EquipmentPanel>& f) {
  f("activeItemContainer", &EquipmentPanel::_activeItemContainer).Required();
  f("noItemContainer", &EquipmentPanel::_noItemContainer).Required();
  f("noItemCategoryLabel", &EquipmentPanel::_noItemCategoryLabel).Required();
  f("noItemEmptyUnit", &EquipmentPanel::_noItemEmptyUnit).Required();
  f("noItemPartialUnit", &EquipmentPanel::_noItemPartialUnit).Required();
  f("noItemUnitNumber", &EquipmentPanel::_noItemUnitNumber).Required();
  f("autoItemPartialUnit", &EquipmentPanel::_autoItemPartialUnit).Required();
  f("autoItemEmptyUnit", &EquipmentPanel::_autoItemEmptyUnit).Required();
  f("animator", &EquipmentPanel::_animator).Required();
  f("itemContainer", &EquipmentPanel::_itemContainer).Required();
  f.Operation("OnAutoEquipCategoryClicked", &EquipmentPanel::OnAutoEquipCategoryClicked);
}

// May run again to change the host: _isListening keeps the subscriptions single, while the
// controller reloads each time.
void EquipmentPanel::Initialize(Ref<ui::IItemCardHost> host) {
  _host = std::move(host);
  _itemContainer->SetHost(_host);
  if (!std::exchange(_isListening, true)) {
    _inventory->Subscribe(static_cast<items::IInventoryObserver&>(*this));
    _bus->Subscribe(this, &EquipmentPanel::OnItemSelectedSignalReceived);
    _bus->Subscribe(this, &EquipmentPanel::OnEmptyItemSelectedSignalReceived);
    _bus->Subscribe(this, &EquipmentPanel::OnItemDismantlePopulateListSignalReceived);
  }
  _equipment->Reload();
}

void EquipmentPanel::Dispose() {
  if (std::exchange(_isListening, false)) {
    _inventory->Unsubscribe(static_cast<items::IInventoryObserver&>(*this));
    _bus->UnsubscribeAll(*this);
  }
  if (_itemContainer) _itemContainer->Dispose();
  ClearActiveItemCard(true);
  _lastItemCategory = ItemCategory::Default;
}

void EquipmentPanel::Show() {
  Node().SetActive(true);
  _animator->ShowEquipmentPanel(true);
}

// The subscriptions stay, so a later signal can show the panel again. The list is emptied here,
// hence the category reset: with the old value left, LoadInventoryForCategory would take the list
// as loaded.
void EquipmentPanel::Hide() {
  if (_activeItemCard && _activeItemCard->IsCurrentCardSelected()) _activeItemCard->Deselect();
  _itemContainer->Dispose();
  ClearActiveItemCard(true);
  _animator->ShowEquipmentPanel(false);
  _lastItemCategory = ItemCategory::Default;
}

void EquipmentPanel::LoadInventoryForCategory(ItemCategory category, bool forceReload) {
  if ((category == _lastItemCategory && !forceReload) || !Node().ActiveInHierarchy()) return;
  // Default stands for no category shown. An inventory change after Hide arrives here with it and
  // loads nothing.
  if (category == ItemCategory::Default) return;
  _itemContainer->LoadContainer(
      {.ItemCategory = category, .SkipCurrentEquippedItem = true, .ForceReload = forceReload});
  _lastItemCategory = category;
}

void EquipmentPanel::PopulateActiveItemInCurrentItemContent(const std::optional<ItemData>& item) {
  if (item && _activeItemCard && _activeItemCard->ItemData() == item) return;
  // An emptied slot drops the shared selection as well; a replacement keeps it, so a caller can
  // move it to the new card.
  ClearActiveItemCard(!item);
  _noItemContainer->SetActive(!item);
  // The index counts from 0 and the label from 1: index 2 reads 3.
  _noItemUnitNumber->SetText(std::to_string(_equipment->CurrentUnitIndex() + 1));
  if (!item) return;
  _activeItemCard = _pool->Spawn(EquipmentCard::CreationParams(item, true), _activeItemContainer);
  // What the unit wears comes off when its card is dragged into the list.
  _activeItemCard->SetUpDragging(_host, false);
  _activeItemCard->SetTutorialHighlight(false);
  _activeItemCard->SetTutorialHighlightEquip(false);
  if (const auto rect = engine::RectTransform::Of(_activeItemContainer.Get())) rect->SetLayoutDirty();
}

void EquipmentPanel::ClearActiveItemCard(bool deselectCurrent) {
  if (!_activeItemCard) return;
  if (deselectCurrent) EquipmentCard::SelectItem(std::nullopt);
  // The member is emptied before the card goes back to the pool, so it never points at a returned
  // card.
  _pool->Despawn(std::exchange(_activeItemCard, {}));
  if (const auto rect = engine::RectTransform::Of(_activeItemContainer.Get())) rect->SetLayoutDirty();
}

void EquipmentPanel::ClearActiveSelection() {
  EquipmentCard::SelectItem(std::nullopt);
}

void EquipmentPanel::FadeItemCards(bool removeFade) {
  EquipmentCard::SetFade(!removeFade);
}

void EquipmentPanel::OnAutoEquipCategoryClicked() {
  _equipment->AutoEquipItemByCategory(_lastItemCategory);
}

void EquipmentPanel::UpdateInventory(const std::vector<ItemData>&) {
  // The controller reloads before the list is filled, and the load is forced because the category
  // has not changed.
  _equipment->Reload();
  LoadInventoryForCategory(_lastItemCategory, true);
}

// Decides what the slot above the list shows. An active card gives way only to the same fitted
// item with new data or to one the current unit wears. For any other item it stays, and the item
// only drives the list and the selection.
void EquipmentPanel::OnItemSelectedSignalReceived(const items::ItemSelectedSignal& signal) {
  Show();
  const ItemData& item = signal.ItemData;
  if (!_activeItemCard && !item.IsEquipped()) {
    PopulateActiveItemInCurrentItemContent(std::nullopt);
  } else {
    if (_activeItemCard && _activeItemCard->ItemData() == item) return;
    const auto& equipped = _equipment->EquippedItems();
    const auto wearer = std::ranges::find(equipped, item, &EquippedItem::Item);
    // Leveling changes the item's data, but ShowResult carries its EquipmentId over, so id 7 at
    // level 13 still replaces the card that shows id 7 at level 12.
    const bool stillWorn =
        _activeItemCard && item.IsEquipped() && item.EquipmentId == _activeItemCard->ItemData()->EquipmentId;
    const bool wornByThisUnit = item.IsEquipped() && wearer != equipped.end() && wearer->Unit &&
                                wearer->Unit->Index == _equipment->CurrentUnitIndex();
    if (stillWorn || wornByThisUnit) {
      PopulateActiveItemInCurrentItemContent(item);
    } else if (!_activeItemCard) {
      PopulateActiveItemInCurrentItemContent(std::nullopt);
    }
  }
  LoadInventoryForCategory(item.Category(), signal.ForceReload);
  if (signal.ShouldSelect) EquipmentCard::SelectItem(item);
}

void EquipmentPanel::OnEmptyItemSelectedSignalReceived(const items::EmptyItemSelectedSignal& signal) {
  Show();
  if (_activeItemCard) PopulateActiveItemInCurrentItemContent(std::nullopt);
  LoadInventoryForCategory(signal.Category, false);

  const auto& cards = _itemContainer->ItemCards();
  // The first card not fitted to a unit, else the first card; an empty list gives null, and the
  // selection at the end is skipped.
  const auto free = std::ranges::find_if(cards, [](const Ref<EquipmentCard>& card) { return !card->IsEquipped(); });
  const Ref<EquipmentCard> candidate = free != cards.end() ? *free : cards.empty() ? nullptr : cards.front();

  const bool isPilotOrGuard = signal.Category == ItemCategory::Pilot || signal.Category == ItemCategory::Guard;
  // Pilots and guards count as available by being unlocked, other categories by stock, so a guard
  // without a count can still fit.
  const bool canFit = std::ranges::any_of(_equipment->AvailableItems(), [&](const ItemData& item) {
    if (item.Category() != signal.Category) return false;
    return isPilotOrGuard ? item.Unlocked.value_or(false) : item.Count.value_or(0) > 0;
  });
  data::BindItemCategory(*_noItemCategoryLabel, static_cast<int>(signal.Category));
  // Exactly one of the four objects shows. If something fits and the unit wears nothing else,
  // canFit is true and UnitHasOtherItems false, so only _autoItemEmptyUnit is on.
  _noItemEmptyUnit->SetActive(!canFit && !signal.UnitHasOtherItems);
  _noItemPartialUnit->SetActive(!canFit && signal.UnitHasOtherItems);
  _autoItemEmptyUnit->SetActive(canFit && !signal.UnitHasOtherItems);
  _autoItemPartialUnit->SetActive(canFit && signal.UnitHasOtherItems);

  if (candidate && candidate->HasItem()) {
    _bus->Fire(EquipmentUpgrader::Signal{candidate->ItemData(), false, nullptr});
    candidate->SelectItem();
  }
}

// Both flags of the first signal are false, so its handler neither forces a reload nor selects;
// the card does the selecting itself at the end, once the panel and the upgrader have been told.
void EquipmentPanel::Activate(const Ref<EquipmentCard>& card) {
  _bus->Fire(items::ItemSelectedSignal{*card->ItemData(), false, false});
  _bus->Fire(EquipmentUpgrader::Signal{card->ItemData(), true, card});
  card->SelectItem();
}

// Looks for a successor, closest first: a card equal to an available item with the signal's id, a
// free card with that id, the last free card, then the last fitted one. If no card holds an item,
// nothing is selected.
void EquipmentPanel::OnItemDismantlePopulateListSignalReceived(const items::ItemDismantledPopulateListSignal& signal) {
  Show();
  const auto& cards = _itemContainer->ItemCards();
  std::vector<ItemData> matches;
  for (const ItemData& item : _equipment->AvailableItems()) {
    if (item.Id == signal.ItemId) matches.push_back(item);
  }
  for (const ItemData& match : matches) {
    const auto equal = std::ranges::find_if(cards, [&](const auto& card) { return card->ItemData() == match; });
    if (equal != cards.end()) return Activate(*equal);
  }
  if (!matches.empty()) {
    const auto same = std::ranges::find_if(cards, [&](const Ref<EquipmentCard>& card) {
      return !card->IsEquipped() && card->ItemData() && card->ItemData()->Id == matches.back().Id;
    });
    if (same != cards.end()) return Activate(*same);
  }
  const auto lastFree = std::ranges::find_if(cards.rbegin(), cards.rend(), [](const Ref<EquipmentCard>& card) {
    return card->HasItem() && !card->IsEquipped();
  });
  if (lastFree != cards.rend()) return Activate(*lastFree);
  const auto lastFitted = std::ranges::find_if(cards.rbegin(), cards.rend(), [](const Ref<EquipmentCard>& card) {
    return card->HasItem() && card->IsEquipped();
  });
  if (lastFitted != cards.rend()) Activate(*lastFitted);
}

void EquipmentPanel::SelectItem(const ItemData& item) {
  const auto& cards = _itemContainer->ItemCards();
  const auto listed = std::ranges::find_if(cards, [&](const auto& card) { return card->ItemData() == item; });
  Ref<EquipmentCard> chosen = listed != cards.end() ? *listed : nullptr;
  // The active card wins over a listed one for the same item; with neither, the present selection
  // stays.
  if (_activeItemCard && _activeItemCard->ItemData() == item) chosen = _activeItemCard;
  if (chosen) chosen->SelectItem();
}

}  // namespace corvane::guards
