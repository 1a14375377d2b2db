#pragma once

#include "core/core_fwd.h"
#include "engine/scene/component.h"
#include "game/items/item_signals.h"

namespace corvane::guards {

/// A place on the equipment screen where dragged cards land: the unit, for cards that fit, or the inventory, for cards
/// that come off. It lights up, and comes to the front, while such a card is dragged.
class ItemDragTarget final : public engine::Component {
 public:
  static void Describe(Fields<ItemDragTarget>& f);
  void Construct(Ref<SignalBus> bus);

  bool IsEquipSetup() const { return _isEquipSetup; }

 private:
  void OnItemCardDragStateSignalReceived(const items::ItemCardDragStateSignal& signal);

  Ref<engine::SceneObject> _indicator;
  bool _isEquipSetup = true;
};

}  // namespace corvane::guards
