#pragma once

#include <optional>
#include <vector>

#include "core/core_fwd.h"
#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/item_signals.h"
#include "game/items/items_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/cards/i_item_card_contracts.h"

namespace corvane::ui {
class UIAnimationGroup;
}

namespace corvane::ui {

class ItemCardDragDummy;
class ItemCardIndexCircle;
class ItemTile;

/// One item, or one empty slot, as a wide row or a square tile. What a tap does depends on where it is shown.
///
///     <Include template="items/item_card" id="card"/>     _card->SetItem({.ItemData = item});
///     pool->Spawn({.ItemData = item, .Parent = _list, .IsTiled = true, .Context = ContextType::RewardPanel});
class ItemCard final : public engine::Component {
 public:
  enum class ContextType {
    UnitDetailsPanel,
    InventoryPanel_List,
    RewardPanel,
    FormationView_UnitDetailsPopup,
    ItemInfoPopup,
    CollectionPanel,
    InventoryPanel_SelectedItem,
  };

  struct CreationParams {
    /// Absent, or without an id, for an empty slot.
    std::optional<items::ItemData> ItemData;
    /// Empty keeps the card where it is.
    Ref<engine::SceneObject> Parent;
    bool IsTiled = false;
    ContextType Context = ContextType::ItemInfoPopup;
    /// What belongs into the empty slot.
    std::optional<items::ItemCategory> CurrentItemCategory;
    /// Shows the number of the unit that wears the item, in place of the amount.
    bool IsEquipped = false;
    bool AddDragHandlerComponent = false;
    bool IsDragEquipSetup = false;
    Ref<IItemCardHost> EquipmentView;
    /// Carried for the callers; the card reads neither.
    int ShardQuantity = 0;
    std::vector<items::ItemData> RelatedItems;
    /// In place of the item's own picture.
    engine::Sprite Icon;
  };

  /// A service.
  class Pool;

  static void Describe(Fields<ItemCard>& f);

  void SetItem(const CreationParams& params);
  void SetParent(const Ref<engine::SceneObject>& parent);
  void SetTiled(bool isTiled);
  void ToggleLevel(bool enable);
  void ToggleAmount(bool enable);
  void ToggleHighlightBorder(bool enable);
  /// A highlighted card reports its tap to the tutorial.
  void SetTutorialHighlight(bool enable);
  /// Before the card is put away.
  void Dispose();

  void OnClicked();
  void OnInformationButtonClicked();

  /// For a shard, the guard or pilot that it builds.
  const std::optional<items::ItemData>& Item() const { return _item; }
  ContextType Context() const { return _context; }
  bool IsTiled() const { return _isTiled; }
  const Ref<ItemTile>& Tile() const { return _tile; }
  /// The rectangles under a row that other panels fill with stat lines, in order.
  const std::vector<Ref<engine::SceneObject>>& Stats() const { return _stats; }
  /// Shows the first `count` stat rectangles, and makes the row tall enough for them.
  void FitStats(int count);
  /// Played by the lists as their cards appear.
  const Ref<ui::UIAnimationGroup>& ShowAnimationGroup() const { return _showAnimationGroup; }
  const Ref<ui::UIAnimationGroup>& LevelUpAnimationGroup() const { return _levelUpAnimationGroup; }

  Event<bool> OnTutorialHighlightChanged;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnItemSelected(const items::ItemSelectedSignal& signal);
  void OnCategoryChanged();

  void ShowItem(const CreationParams& params);
  void ShowEmptySlot(std::optional<items::ItemCategory> category);
  void ShowWearer(bool isEquipped);
  void SetUpDragging(const CreationParams& params);
  void AnswerTap(const items::ItemData& item);

  Ref<items::IGameItemService> _catalogue;
  Ref<data::UiAssetService> _assets;
  Ref<items::IInventoryController> _inventory;
  Ref<SignalBus> _bus;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<guards::ISquadController> _squads;

  Ref<ItemTile> _tile;
  Ref<engine::SceneObject> _details;
  Ref<engine::SceneObject> _namePanel;
  Ref<engine::Label> _itemName;
  Ref<engine::SceneObject> _informationButton;
  Ref<ui::UIAnimationGroup> _showAnimationGroup;
  Ref<ui::UIAnimationGroup> _levelUpAnimationGroup;
  Ref<engine::LocalizedText> _emptySlot;
  Ref<engine::SceneObject> _highlight;
  Ref<engine::SceneObject> _shardHighlight;
  Ref<engine::SceneObject> _lockedPanel;
  Ref<ItemCardIndexCircle> _wearer;
  Ref<engine::SceneObject> _dragHandler;
  Ref<ItemCardDragDummy> _ghost;
  std::vector<Ref<engine::SceneObject>> _stats;
  /// What one shown stat rectangle, with its gap, and the space around them add to a row.
  float _statRowHeight = 0;
  float _statsPadding = 0;
  glm::vec2 _defaultSize{};
  /// Between the tile and the edge of a row.
  float _tileInset = 0;

  std::optional<items::ItemData> _item;
  Ref<IItemCardHost> _host;
  ContextType _context = ContextType::ItemInfoPopup;
  bool _isTiled = false;
  bool _tutorialHighlight = false;

 public:
  using Services = engine::Injected<&ItemCard::_catalogue, &ItemCard::_assets, &ItemCard::_inventory, &ItemCard::_bus,
                                    &ItemCard::_tutorial, &ItemCard::_squads>;
};

class ItemCard::Pool final : public engine::ComponentPool<ItemCard, const CreationParams&> {
 protected:
  void Reinitialize(ItemCard& card, const CreationParams& params) override { card.SetItem(params); }
  void OnDespawned(ItemCard& card) override {
    card.Dispose();
    ComponentPool::OnDespawned(card);
  }
};

}  // namespace corvane::ui
