#pragma once

#include "core/callback.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/model/item_list.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class EquippedIndicatorMolecule;
class IGameItemService;
class ItemHeading;

/// One cell of the item screen's list. It is recycled: filling it sets all that it shows.
class ItemViewItemPanel final : public engine::Component {
 public:
  static void Describe(Fields<ItemViewItemPanel>& f);

  void SetData(const ItemListEntry& entry, bool showGuardTitle, Callback<void()> onTap);
  /// The selected cell takes the selection border, and no taps.
  void SetSelected(bool selected);

 private:
  void Select() { _onTap(); }
  void SetEquippedIndicator(const ItemListEntry& entry, bool showGuardTitle);
  void SetShards(const ItemData& item);

  Ref<IGameItemService> _catalogue;
  Ref<crafting::ICraftingService> _crafting;

  Ref<engine::Button> _button;
  Ref<ItemHeading> _heading;
  Ref<engine::SceneObject> _powerRow;
  Ref<EquippedIndicatorMolecule> _equipped;
  Ref<ui::ShardPanelMolecule> _shards;
  Ref<engine::SceneObject> _shine;
  Callback<void()> _onTap;

 public:
  using Services = engine::Injected<&ItemViewItemPanel::_catalogue, &ItemViewItemPanel::_crafting>;
};

}  // namespace corvane::items
