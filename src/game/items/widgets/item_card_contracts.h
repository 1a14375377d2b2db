#pragma once

#include <optional>

#include "core/ref.h"
#include "game/items/model/item_data.h"

namespace corvane::items {

class ItemCard;
class ItemTile;

/// The equipment screen, as its cards see it.
class IItemCardHost {
 public:
  virtual ~IItemCardHost() = default;

  virtual bool IsInventoryPanelVisible() const = 0;
  virtual ItemCategory CurrentItemCategory() const = 0;
};

/// The component that lets a card be dragged. It lies over the card, and passes taps on to `ItemCard::OnClicked`.
class IItemCardDragHandler {
 public:
  virtual ~IItemCardDragHandler() = default;

  /// At every set-up of a card that may be dragged. `ghost` shows the item, and is hidden.
  virtual void Initialize(bool isEquipSetup, const std::optional<ItemData>& item, Ref<IItemCardHost> host,
                          Ref<ItemCard> card, Ref<ItemTile> ghost) = 0;
};

}  // namespace corvane::items
