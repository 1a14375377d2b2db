/*
 * Fills a fixed row of cards from a unit's slots. Setup walks the slot categories, finds each
 * one's card by its position in that order, and either hides the card or gives it the item and the
 * host for dragging.
 */
#include "game/guards/equipment/unit_equipment_displayer.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "game/ui/cards/item_card.h"

namespace corvane::guards {

CORVANE_COMPONENT(UnitEquipmentDisplayer);

void UnitEquipmentDisplayer::Describe(Fields<UnitEquipmentDisplayer>& f) {
  f("cards", &UnitEquipmentDisplayer::_cards).Required();
}

Ref<ui::ItemCard> UnitEquipmentDisplayer::CardOf(items::ItemCategory category) const {
  const auto slot = std::ranges::find(SlotCategories, category);
  if (slot == SlotCategories.end()) return {};
  const auto position = static_cast<std::size_t>(slot - SlotCategories.begin());
  // The cards come from the layout and may be fewer than the slots, so a slot past their end gets
  // an empty reference, which Setup skips.
  return position < _cards.size() ? _cards[position] : Ref<ui::ItemCard>();
}

void UnitEquipmentDisplayer::Setup(const Shared<Unit>& unit, Ref<ui::IItemCardHost> host) {
  for (const items::ItemCategory category : SlotCategories) {
    const Ref<ui::ItemCard> card = CardOf(category);
    if (!card) continue;
    Unit::Slot item = unit ? unit->GetItemByCategory(category) : std::nullopt;
    // An item without an id counts as an empty slot, so its card is hidden too.
    if (item && !item->Id) item.reset();
    card->SetActive(item.has_value());
    if (!item) continue;
    card->SetItem({.ItemData = item,
                   .IsTiled = true,
                   .Context = ui::ItemCard::ContextType::UnitDetailsPanel,
                   .CurrentItemCategory = category,
                   .AddDragHandlerComponent = true,
                   .IsDragEquipSetup = false,
                   .EquipmentView = host});
    card->ToggleAmount(false);
  }
}

}  // namespace corvane::guards
