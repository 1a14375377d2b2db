#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/items/widgets/item_card.h"

namespace corvane {
class SignalBus;
}

namespace corvane::crafting {
class ItemCollectionService;
}

namespace corvane::engine {
class ScrollView;
}

namespace corvane::guards {
class IEquipmentController;
class ISquadController;
}  // namespace corvane::guards

namespace corvane::tutorial {
class IFTUEController;
}

namespace corvane::ui {
class UIAnimationSequencer;
}

namespace corvane::items {

/// A scrolling list of item cards for the equipment screen: the player's items of a category or, for pilots and guards,
/// the whole collection. Free items come first, then fitted ones, then those not found yet. The template
/// "items/item_container".
class ItemContainer final : public engine::Component {
 public:
  struct LoadParams {
    items::ItemCategory ItemCategory = items::ItemCategory::Default;
    /// Leaves out the equipment that the unit being edited wears.
    bool SkipCurrentEquippedItem = false;
    ItemCard::ContextType ContextType = ItemCard::ContextType::InventoryPanel_List;
    Ref<IItemCardHost> EquipmentView;
    bool ForceReload = false;
  };

  static void Describe(Fields<ItemContainer>& f);
  void Construct(Ref<guards::ISquadController> squads, Ref<guards::IEquipmentController> equipment,
                 Ref<crafting::ItemCollectionService> collection, Ref<tutorial::IFTUEController> tutorial,
                 Ref<SignalBus> bus, Ref<ItemCard::Pool> pool);

  /// Nothing while it is inactive. The first fill, and the first after `Dispose`, lets the cards appear one by one.
  void LoadContainer(const LoadParams& params);
  /// Fires `ItemSelectedSignal` for the first free item, or else the first.
  void SelectFirstItemOfContainer();
  void Dispose();

  const std::vector<Ref<ItemCard>>& ItemCards() const { return _itemCards; }
  bool IsTiled() const { return _isTiled; }
  /// Takes effect with the next fill.
  void SetTiled(bool isTiled) { _isTiled = isTiled; }

  /// During the tutorial, with the card that was highlighted: true for a guard to unlock, false for an item to fit.
  Event<Ref<ItemCard>, bool> OnTutorialCardChosen;

 private:
  void Update() override;
  void ClearItemCards();
  void LoadEquipment(const LoadParams& params);
  void LoadCollection(const LoadParams& params);
  Ref<ItemCard> AddCard(const ItemData& item, bool isUnlocked, const LoadParams& params);
  void ShowCards();

  Ref<guards::ISquadController> _squads;
  Ref<guards::IEquipmentController> _equipment;
  Ref<crafting::ItemCollectionService> _collection;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<SignalBus> _bus;
  Ref<ItemCard::Pool> _pool;

  Ref<engine::ScrollView> _scroll;
  // Both for free, fitted and not yet found items.
  std::vector<Ref<engine::SceneObject>> _listParents;
  std::vector<Ref<engine::SceneObject>> _tiledParents;
  Ref<engine::SceneObject> _upArrow;
  Ref<ui::UIAnimationSequencer> _sequencer;

  std::vector<Ref<ItemCard>> _itemCards;
  bool _isTiled = false;
  bool _isFresh = true;
};

}  // namespace corvane::items
