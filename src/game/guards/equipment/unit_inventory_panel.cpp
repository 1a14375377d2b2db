/*
 * Keeps the cards, empty signs, dimmings and focus lines of a unit's slots in step with the unit
 * and the chosen category. All the lists share the positions of SlotCategories, so one index finds
 * everything that belongs to a slot. SetAsUnit replaces the cards whose items changed, while
 * signals from the bus move the focus through ProcessForeground. A tap on an empty slot only fires
 * signals, and the focus follows from the panel's own subscription.
 */
#include "game/guards/equipment/unit_inventory_panel.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/guards/model/unit.h"
#include "game/guards/model/unit_slots.h"

namespace corvane::guards {

using items::ItemCategory;
using ui::EquipmentCard;

namespace {

/// The order in which the dimmings are brought to the front.
constexpr std::array ForegroundOrder{ItemCategory::Guard, ItemCategory::Pilot,  ItemCategory::Armour,
                                     ItemCategory::Core,  ItemCategory::Weapon, ItemCategory::Sensor};

// A category without a slot gives the size of SlotCategories, one past the last position, so
// callers check the result against their list before using it.
std::size_t PositionOf(ItemCategory category) {
  return static_cast<std::size_t>(std::ranges::find(SlotCategories, category) - SlotCategories.begin());
}

// A list that is too short, or has a gap, is passed over, so a layout may leave out a slot's
// object.
void SetShown(const std::vector<Ref<engine::SceneObject>>& objects, std::size_t position, bool active) {
  if (position < objects.size() && objects[position]) objects[position]->SetActive(active);
}

}  // namespace

CORVANE_COMPONENT(UnitInventoryPanel);

void UnitInventoryPanel::Describe(Fields<UnitInventoryPanel>& f) {
  f("backgrounds", &UnitInventoryPanel::_backgrounds).Required();
  f("foregrounds", &UnitInventoryPanel::_foregrounds).Required();
  f("parents", &UnitInventoryPanel::_parents).Required();
  f("activeItemLines", &UnitInventoryPanel::_activeItemLines).Required();
  f.Operation("OnEmptyPilotClicked", &UnitInventoryPanel::OnEmptyPilotClicked);
  f.Operation("OnEmptyGuardClicked", &UnitInventoryPanel::OnEmptyGuardClicked);
  f.Operation("OnEmptyWeaponClicked", &UnitInventoryPanel::OnEmptyWeaponClicked);
  f.Operation("OnEmptyArmorClicked", &UnitInventoryPanel::OnEmptyArmorClicked);
  f.Operation("OnEmptyCoreClicked", &UnitInventoryPanel::OnEmptyCoreClicked);
  f.Operation("OnEmptySensorClicked", &UnitInventoryPanel::OnEmptySensorClicked);
}

void UnitInventoryPanel::Construct() {
  // From the start, inactive or not: the screen shows the panel in answer to the first category change.
  _signalBus->Subscribe(this, &UnitInventoryPanel::OnCategoryChanged);
  _signalBus->Subscribe(this, &UnitInventoryPanel::OnItemChanged);
}

// The handlers stay subscribed while the panel is inactive, so they are ended here and not when it
// is disabled.
void UnitInventoryPanel::OnDestroy() {
  if (_signalBus) _signalBus->UnsubscribeAll(*this);
}

Ref<EquipmentCard> UnitInventoryPanel::CardOf(ItemCategory category) const {
  const std::size_t position = PositionOf(category);
  return position < _cards.size() ? _cards[position] : nullptr;
}

void UnitInventoryPanel::ProcessForeground(ItemCategory category) {
  _currentCategory = category;
  for (std::size_t position = 0; position < SlotCategories.size(); ++position) {
    const ItemCategory slot = SlotCategories[position];
    // With Weapon in focus, the weapon slot stays bright and gets the line while the others are
    // dimmed. Default has to be ruled out, or it would dim every slot because it matches none.
    SetShown(_foregrounds, position, category != ItemCategory::Default && category != slot);
    SetShown(_activeItemLines, position, category == slot);
  }
  BringForegroundsToFront();
}

void UnitInventoryPanel::BringForegroundsToFront() {
  for (const ItemCategory category : ForegroundOrder) {
    const std::size_t position = PositionOf(category);
    // Each call puts its dimming in front of the ones before it, so the last in the order, the
    // sensor's, ends up on top.
    if (position < _foregrounds.size() && _foregrounds[position]) _foregrounds[position]->SetAsLastSibling();
  }
}

void UnitInventoryPanel::SetAsUnit(Shared<Unit> unit) {
  _currentUnit = std::move(unit);
  for (std::size_t position = 0; position < SlotCategories.size(); ++position) {
    const Unit::Slot item = _currentUnit ? _currentUnit->GetItemByCategory(SlotCategories[position]) : std::nullopt;
    const Ref<engine::SceneObject> parent = position < _parents.size() ? _parents[position] : nullptr;
    // The result must be stored even for an emptied slot, because the old card may have gone back
    // to the pool.
    _cards[position] = CheckEquipment(item, _cards[position], parent);
    SetShown(_backgrounds, position, !_cards[position]);
  }
  BringForegroundsToFront();
}

// A card that already shows the same item is kept, so setting an unchanged unit again spawns
// nothing. Otherwise the old card goes back to the pool before another is taken from it.
Ref<EquipmentCard> UnitInventoryPanel::CheckEquipment(const std::optional<items::ItemData>& item,
                                                      Ref<EquipmentCard> card, const Ref<engine::SceneObject>& parent) {
  const auto spawn = [&] {
    EquipmentCard::CreationParams params(item, false);
    params.IsSmall = true;
    return _pool->Spawn(params, parent);
  };
  if (card) {
    if (!card->ItemData()) {
      _pool->Despawn(card);
      card = nullptr;
    } else if (card->ItemData() != item) {
      _pool->Despawn(card);
      return item ? spawn() : nullptr;
    } else {
      return card;
    }
  }
  return item && item->Id ? spawn() : nullptr;
}

void UnitInventoryPanel::ToDefaultHighlightState() {
  _currentCategory = ItemCategory::Default;
  for (std::size_t position = 0; position < SlotCategories.size(); ++position) {
    SetShown(_foregrounds, position, false);
    SetShown(_activeItemLines, position, false);
  }
  // Fade and selection are static on the card class, so this reaches beyond the cards of this
  // panel.
  EquipmentCard::SetFade(false);
  EquipmentCard::SelectItem(std::nullopt);
}

void UnitInventoryPanel::OnCategoryClicked(ItemCategory category) {
  _signalBus->Fire(items::ItemCategoryChangeSignal{category});
  // The flag tells whether the unit is partly fitted, and is false when no unit is set.
  _signalBus->Fire(items::EmptyItemSelectedSignal{category, _currentUnit && _currentUnit->IsPartiallyEquipped()});
}

}  // namespace corvane::guards
