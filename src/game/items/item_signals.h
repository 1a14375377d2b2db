#pragma once

#include <optional>

#include "core/ref.h"
#include "core/shared.h"
#include "engine/scene/component.h"
#include "game/guards/model/unit.h"
#include "game/items/model/item_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

// How cards, lists and panels of the item and equipment screens talk to each other.

struct ItemSelectedSignal {
  items::ItemData ItemData;
  bool ShouldSelect = false;
  bool ForceReload = false;
};

/// Asks the equipment panel to select a slot that holds nothing.
struct EmptyItemSelectedSignal {
  ItemCategory Category = ItemCategory::Default;
  bool UnitHasOtherItems = false;
};

struct ItemCategoryChangeSignal {
  items::ItemCategory ItemCategory = items::ItemCategory::Default;
};

struct UnitEquippedStateChangeSignal {
  Shared<guards::Unit> Unit;
  guards::Unit::EquippedState State = guards::Unit::EquippedState::NotEquipped;
};

struct ItemCardDragStateSignal {
  /// The card being dragged.
  Ref<engine::Component> ItemCard;
  /// True when the card starts to move, false when its drag has ended.
  bool State = false;
  /// Dropping the card equips its item.
  bool IsEquipSetup = false;
};

struct ItemDismantledPopulateListSignal {
  int ItemId = 0;
  int Level = 0;
};

/// Asks the equipment screen to show the upgrader of an item, or to keep it hidden. A card that is tapped again
/// while it is the selection activates it.
struct EquipmentUpgraderSignal {
  std::optional<items::ItemData> Item;
  bool Activate = false;
  /// The card that asked, if any.
  Ref<engine::Component> Sender;
};

/// The equipment screen shows another unit.
struct CircleIndexChangeSignal {
  int Index = 0;
};

}  // namespace corvane::items
