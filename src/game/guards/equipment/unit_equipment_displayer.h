#pragma once

#include <array>

#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/guards/model/unit.h"
#include "game/guards/model/unit_slots.h"
#include "game/ui/cards/i_item_card_contracts.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

/// The six slots of the unit on show: a card, which can be dragged off the unit, for each item it wears; an empty
/// slot shows none.
class UnitEquipmentDisplayer final : public engine::Component {
 public:
  static void Describe(Fields<UnitEquipmentDisplayer>& f);

  /// No unit hides every card.
  void Setup(const Shared<Unit>& unit, Ref<ui::IItemCardHost> host);
  /// The card of a slot's category; empty for a category without a slot.
  Ref<ui::ItemCard> CardOf(items::ItemCategory category) const;

 private:
  /// In the order of `SlotCategories`.
  std::vector<Ref<ui::ItemCard>> _cards;
};

}  // namespace corvane::guards
