#pragma once

#include <optional>
#include <vector>

#include "core/core_fwd.h"
#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/item_data.h"
#include "game/tutorial/tutorial_fwd.h"

namespace corvane::ui {
class TargetControlSize;
}  // namespace corvane::ui
namespace corvane::ui {

class IItemCardHost;
class ItemShardPanel;
class ItemCardDragDummy;
class StarsPanel;

namespace decorators {
class CardChain;
class EquippedState;
class GuardPilotOrShard;
class HasLevel;
class HasStats;
class ItemState;
class QualityState;
class SelectionDecorator;
class Stacked;
class TiledState;
class Upgradeable;
}  // namespace decorators

/// The card of the equipment screen's lists, of a unit's slots and of the item worked on. It has no set-up of its own:
/// the decorators of equipment_card_decorators.h dress it whenever it is spawned, and again when the selection or a
/// mode of the screen changes. All cards share one selection.
///
///     pool->Spawn(EquipmentCard::CreationParams(item, true), _list);
class EquipmentCard final : public engine::Component {
 public:
  struct CreationParams {
    CreationParams() = default;
    CreationParams(items::ItemCategory category, std::optional<items::ItemData> item, bool isFull)
        : ItemCategory(category), ItemData(std::move(item)), IsFull(isFull) {}
    /// The category is taken from the item when the card is spawned.
    CreationParams(std::optional<items::ItemData> item, bool isFull) : ItemData(std::move(item)), IsFull(isFull) {}

    items::ItemCategory ItemCategory = items::ItemCategory::Default;
    std::optional<items::ItemData> ItemData;
    /// The large card of the item worked on, in place of a list row.
    bool IsFull = false;
    /// A card of the small template.
    bool IsSmall = false;
  };

  /// An item was replaced by another, such as a level or a star more: the cards that show it follow.
  struct ItemChanged {
    items::ItemData Old;
    items::ItemData New;
    bool Select = false;
  };

  /// The one selected item of all cards.
  class SelectedItemHandle final : public Object {
   public:
    const std::optional<items::ItemData>& CurrentItem() const { return _current; }
    /// Raises `OnItemCardChanged` only when the item differs.
    void ChangeItem(std::optional<items::ItemData> item);

    Event<const std::optional<items::ItemData>&> OnItemCardChanged;

   private:
    std::optional<items::ItemData> _current;
  };

  class IDecorator {
   public:
    virtual ~IDecorator() = default;
    virtual void Decorate(EquipmentCard& card) = 0;
  };

  /// A service; the small template has a pool of its own, `SmallPool`.
  class Pool;
  class SmallPool;

  static void Describe(Fields<EquipmentCard>& f);
  void Construct(Ref<SelectedItemHandle> selection, Ref<decorators::SelectionDecorator> selectionDecorator);

  // The shared selection.
  static std::optional<items::ItemData> CurrentSelectedItem();
  static bool HasCardSelected() { return CurrentSelectedItem().has_value(); }
  static void SelectItem(const std::optional<items::ItemData>& item);
  /// Dims every card that is not selected.
  static void SetFade(bool isFaded);
  /// Marks the selected card as the one to dismantle.
  static void SetDismantleState(bool isDismantle);

  const CreationParams& CreationDetails() const { return _creationDetails; }
  CreationParams& CreationDetails() { return _creationDetails; }
  const std::optional<items::ItemData>& ItemData() const { return _creationDetails.ItemData; }
  bool HasItem() const { return ItemData() && ItemData()->Id; }
  bool IsEquipped() const { return ItemData() && ItemData()->IsEquipped(); }
  bool IsSmallCard() const { return _isSmallCard; }
  bool IsHighlighted() const;
  bool IsCurrentCardSelected() const;

  /// The tap: the first selects the card, a second on the selected card opens its upgrades.
  void Select();
  void OnClickedSetItem();
  void SelectItem();
  void Deselect();
  static void DeselectSelectedCard() { SelectItem(std::nullopt); }
  void OnClickedSetCategory();
  void OnEquipButtonClicked();
  void OnSwapEquipmentButtonClicked() { OnEquipButtonClicked(); }
  void OnUnequipButtonClicked();
  void OnSourceTabClicked();

  void TransitionToActiveTab();
  void TransitionToDefaultState() { TransitionToActiveTab(); }
  void SetFadeOverlay(bool setFaded);
  void ToggleHighlightBorder(bool enable);
  /// Switch the card's own highlight, or its equip highlight, for a tutorial step: off also restores their hooks.
  void SetTutorialHighlight(bool enable);
  void SetTutorialHighlightEquip(bool enable);
  bool HasTutorialHighlight() const { return _tutorialHighlight; }
  /// The highlights whose hooks the tutorial picks for the step under way.
  const Ref<tutorial::ITutorialHighlight>& TutorialTrigger() const { return _tutorialComponents; }
  const Ref<tutorial::ITutorialHighlight>& TutorialEquipTrigger() const { return _tutorialComponentEquip; }

  /// Lets the card be dragged onto the unit, or off it, on the equipment screen.
  void SetUpDragging(Ref<IItemCardHost> host, bool isEquipSetup);

  void OnItemChanged(const ItemChanged& changed);

 private:
  friend class decorators::CardChain;
  friend class decorators::ItemState;
  friend class decorators::QualityState;
  friend class decorators::TiledState;
  friend class decorators::EquippedState;
  friend class decorators::SelectionDecorator;
  friend class decorators::GuardPilotOrShard;
  friend class decorators::Upgradeable;
  friend class decorators::Stacked;
  friend class decorators::HasLevel;
  friend class decorators::HasStats;
  friend class Pool;
  friend class SmallPool;

  void OnDestroy() override;
  void SetActiveTab(Ref<engine::SceneObject> tab) { _activeTab = std::move(tab); }
  void SetDecorator(IDecorator* decorator) { _decorator = decorator; }

  // The size of a card follows the size rectangle of the panel that it shows.
  Ref<ui::TargetControlSize> _panelSizeFollower;
  Ref<engine::SceneObject> _fullPanel;
  Ref<engine::RectTransform> _fullPanelSize;
  Ref<engine::SceneObject> _fullPanelHighlight;
  Ref<engine::SceneObject> _tiledPanel;
  Ref<engine::RectTransform> _tiledPanelSize;
  std::vector<Ref<engine::SceneObject>> _statsContainers;
  Ref<engine::Label> _power;
  Ref<engine::SceneObject> _statsBlocker;
  Ref<engine::Label> _nameLabel;
  Ref<ItemShardPanel> _shardPanel;
  Ref<engine::SceneObject> _iconBackground;
  Ref<engine::SceneObject> _iconBackgroundWarning;
  Ref<engine::Image> _iconImage;
  Ref<engine::Image> _qualityImage;
  Ref<StarsPanel> _stars;
  Ref<engine::Image> _categoryImage;
  Ref<engine::SceneObject> _upgradeAvailable;
  Ref<engine::SceneObject> _unlockAvailable;
  Ref<engine::SceneObject> _locked;
  Ref<engine::SceneObject> _craftItem;
  Ref<engine::SceneObject> _dismantleItem;
  Ref<engine::SceneObject> _levelPanel;
  Ref<engine::Label> _levelLabel;
  Ref<engine::Image> _levelQuality;
  Ref<engine::SceneObject> _quantityPanel;
  Ref<engine::Label> _quantityLabel;
  Ref<engine::Image> _quantityQuality;
  Ref<engine::SceneObject> _lockPanel;
  Ref<engine::Image> _lockQuality;
  Ref<engine::Label> _equippedUnitNumber;
  Ref<engine::SceneObject> _equippedUnitUnderline;
  Ref<engine::SceneObject> _availableTab;
  Ref<engine::SceneObject> _equippedFullTab;
  Ref<engine::SceneObject> _equippedFullCurrentTab;
  Ref<engine::SceneObject> _equippedPartialTab;
  Ref<engine::SceneObject> _equippedPartialCurrentTab;
  Ref<engine::SceneObject> _sourceTab;
  Ref<engine::SceneObject> _lockedTab;
  Ref<engine::SceneObject> _fadedOverlay;
  Ref<engine::SceneObject> _shardHighlightBorder;
  Ref<tutorial::ITutorialHighlight> _tutorialComponents;
  Ref<tutorial::ITutorialHighlight> _tutorialComponentEquip;
  Ref<engine::SceneObject> _dragHandler;
  Ref<ItemCardDragDummy> _ghost;
  bool _isSmallCard = false;

  CreationParams _creationDetails;
  Ref<engine::SceneObject> _activeTab;
  IDecorator* _decorator = nullptr;
  Ref<SignalBus> _bus;
  Ref<data::UiAssetService> _assets;
  Ref<guards::IEquipmentController> _equipment;
  bool _tutorialHighlight = false;

 public:
  using Services = engine::Injected<&EquipmentCard::_bus, &EquipmentCard::_assets, &EquipmentCard::_equipment>;
};

/// Dresses a card by the full chain when it is spawned.
class EquipmentCard::Pool
    : public engine::ComponentPool<EquipmentCard, const CreationParams&, Ref<engine::SceneObject>> {
 public:
  Pool(Ref<decorators::CardChain> chain, Ref<items::IGameItemService> catalogue, Ref<SignalBus> bus);

  /// Re-dresses a card by the short chain, after its item or the screen's state changed.
  void Refresh(EquipmentCard& card);

 protected:
  void OnCreated(EquipmentCard& card) override;
  void Reinitialize(EquipmentCard& card, const CreationParams& params, Ref<engine::SceneObject> parent) override;
  void OnDespawned(EquipmentCard& card) override;

 private:
  Ref<decorators::CardChain> _chain;
  Ref<items::IGameItemService> _catalogue;
  Ref<SignalBus> _bus;
  Ref<engine::SceneObject> _home;
};

class EquipmentCard::SmallPool final : public EquipmentCard::Pool {
 public:
  SmallPool(Ref<decorators::CardChain> chain, Ref<items::IGameItemService> catalogue, Ref<SignalBus> bus)
      : Pool(std::move(chain), std::move(catalogue), std::move(bus)) {}
};

/// Binds the one selection and the one chain of decorators that every equipment card shares, and both card pools,
/// whose spare cards wait under `parent`.
void BindEquipmentCards(Container& container, engine::Parent parent);

}  // namespace corvane::ui
