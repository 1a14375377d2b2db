#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/model/item_list.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class EquippedIndicatorMolecule;
class IGameItemService;
class IItemHandler;
class ItemHeading;

/// One item of the equip mode in detail, with the buttons that fit it or take it off.
class ItemInteractionPanel final : public engine::Component {
 public:
  /// It shows the item that is chosen in the list, or the one that the signature unit wears.
  enum class InteractionPanelType { Select, Equip };

  static void Describe(Fields<ItemInteractionPanel>& f);
  void Initialize(Ref<IItemHandler> handler);

  /// `other` is the item of the other panel, against which the stats are set.
  void SetData(const std::optional<ItemListEntry>& entry, const std::optional<ItemData>& other);

 private:
  void ShowActions(const ItemListEntry& entry);
  void ShowStats(const std::optional<ItemData>& other);
  void ShowShards();
  /// A locked item is never fitted; asking for it anyway is logged.
  bool IsLocked() const;
  void OnEquipButtonClick();
  void OnSwapButtonClick();
  void OnUnequipButtonClick();

  Ref<IGameItemService> _catalogue;
  Ref<crafting::ICraftingService> _crafting;
  Ref<app::IAudioController> _audio;
  Ref<IItemHandler> _handler;

  InteractionPanelType _panelType = InteractionPanelType::Select;
  Ref<engine::SceneObject> _emptyPanel;
  Ref<engine::SceneObject> _itemPanel;
  Ref<ItemHeading> _heading;
  Ref<EquippedIndicatorMolecule> _wearer;
  Ref<ui::ShardPanelMolecule> _shards;
  Ref<ui::StatsContainer> _stats;
  Ref<engine::SceneObject> _alreadyEquipped;
  Ref<engine::SceneObject> _equip;
  Ref<engine::SceneObject> _swap;
  Ref<engine::SceneObject> _unequip;

  ItemData _item;

 public:
  using Services = engine::Injected<&ItemInteractionPanel::_catalogue, &ItemInteractionPanel::_crafting,
                                    &ItemInteractionPanel::_audio>;
};

}  // namespace corvane::items
