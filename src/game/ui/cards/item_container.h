#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/async.h"
#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/crafting_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/cards/item_card.h"

namespace corvane::ui {
class UIAnimationSequencer;
}

namespace corvane::ui {

/// A scrolling list of item cards for the equipment screen: the player's items of a category or, for pilots and guards,
/// the whole collection. Free items come first, then fitted ones, then those not found yet. The template
/// "items/item_container".
class ItemIconLoadingService;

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

  /// Nothing while it is inactive. The cards come once all their icons have loaded; the first fill, and the first
  /// after `Dispose`, lets them appear one by one. A newer load drops the cards of one that still waits.
  void LoadContainer(const LoadParams& params);
  /// Fires `ItemSelectedSignal` for the first free item, or else the first.
  void SelectFirstItemOfContainer();
  void Dispose();

  const std::vector<Ref<ItemCard>>& ItemCards() const { return _itemCards; }
  /// While a load waits for its icons.
  bool IsFilling() const { return _isFilling; }
  bool IsTiled() const { return _isTiled; }
  /// Takes effect with the next fill.
  void SetTiled(bool isTiled) { _isTiled = isTiled; }

  /// During the tutorial, with the card that was highlighted: true for a guard to unlock, false for an item to fit.
  Event<Ref<ItemCard>, bool> OnTutorialCardChosen;

 private:
  void Update() override;
  void ClearItemCards();
  using Icons = std::map<std::string, engine::Sprite>;
  Async<> LoadEquipment(LoadParams params, int load);
  Async<> LoadCollection(LoadParams params, int load);
  Ref<ItemCard> AddCard(const items::ItemData& item, bool isUnlocked, const LoadParams& params, const Icons& icons);
  void ShowCards();
  void FinishAnimationSequence();

  Ref<guards::ISquadController> _squads;
  Ref<guards::IEquipmentController> _equipment;
  Ref<crafting::IItemCollectionService> _collection;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<SignalBus> _bus;
  Ref<ItemCard::Pool> _pool;
  Ref<ItemIconLoadingService> _icons;

  Ref<engine::ScrollView> _scroll;
  // Both for free, fitted and not yet found items.
  std::vector<Ref<engine::SceneObject>> _listParents;
  std::vector<Ref<engine::SceneObject>> _tiledParents;
  Ref<engine::SceneObject> _upArrow;
  Ref<ui::UIAnimationSequencer> _sequencer;

  std::vector<Ref<ItemCard>> _itemCards;
  bool _isTiled = false;
  bool _isFresh = true;
  /// Counts the loads, so that one that still waits for its icons knows when a newer one has taken over.
  int _load = 0;
  bool _isFilling = false;

 public:
  using Services =
      engine::Injected<&ItemContainer::_squads, &ItemContainer::_equipment, &ItemContainer::_collection,
                       &ItemContainer::_tutorial, &ItemContainer::_bus, &ItemContainer::_pool, &ItemContainer::_icons>;
};

}  // namespace corvane::ui
