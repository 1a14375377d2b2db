#pragma once

#include <optional>

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/model/item_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

/// What the player can do with the item selected in the equipment screen's inventory: improve it, unlock it, or
/// dismantle it, each in the item information popup.
class ItemButtonsPanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemButtonsPanel>& f);

  /// The same item again changes nothing.
  void SetItem(const std::optional<items::ItemData>& item);

  void OnUpgradeButtonClicked();
  void OnDismantleButtonClicked();
  /// Leads to the collection, where guards and pilots are gathered.
  void OnCollectionButtonClicked();

 private:
  Ref<SignalBus> _bus;
  Ref<crafting::IItemCollectionService> _collection;
  Ref<ui::ButtonMeta> _upgrade;
  Ref<ui::ButtonMeta> _unlock;
  Ref<ui::ButtonMeta> _dismantle;
  Ref<ui::ButtonMeta> _collectionButton;
  /// Tells why a fitted item cannot be dismantled.
  Ref<engine::SceneObject> _dismantleTooltip;
  std::optional<items::ItemData> _item;
  bool _isSet = false;

 public:
  using Services = engine::Injected<&ItemButtonsPanel::_bus, &ItemButtonsPanel::_collection>;
};

}  // namespace corvane::guards
