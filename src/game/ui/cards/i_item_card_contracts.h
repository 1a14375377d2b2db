#pragma once

#include <optional>

#include "core/callback.h"
#include "core/ref.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/items/model/item_data.h"

namespace corvane::ui {

/// The equipment screen, as its cards see it.
class IItemCardHost {
 public:
  virtual ~IItemCardHost() = default;

  virtual bool IsInventoryPanelVisible() const = 0;
  virtual items::ItemCategory CurrentItemCategory() const = 0;

  /// The slot of the unit being edited into which a card of this category flies; empty for other categories.
  virtual Ref<engine::SceneObject> GetItemEquipTarget(items::ItemCategory category) const = 0;
  /// Fits the item on the unit being edited; `onResult` hears whether it was fitted, once the player has answered.
  virtual void EquipItem(const items::ItemData& item, Callback<void(bool)> onResult) = 0;
  /// A card was dragged off the unit being edited.
  virtual void RemoveItemFromCurrentUnit(const items::ItemData& item) = 0;
};

/// The component that lets a card be dragged. It lies over the card, and passes taps on to `onTap`.
class IItemCardDragHandler {
 public:
  virtual ~IItemCardDragHandler() = default;

  /// At every set-up of a card that may be dragged. `ghost`, the card's `ItemCardDragDummy`, shows the item and is
  /// hidden until a drag lifts it out.
  virtual void Initialize(bool isEquipSetup, const std::optional<items::ItemData>& item, Ref<IItemCardHost> host,
                          Ref<engine::Component> card, Callback<void()> onTap, Ref<engine::Component> ghost) = 0;
};

}  // namespace corvane::ui
