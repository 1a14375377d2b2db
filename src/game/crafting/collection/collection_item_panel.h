#pragma once

#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/app/app_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/items/model/collection_item_data.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/cards/item_card.h"
#include "game/ui/ui_fwd.h"

namespace corvane::crafting {

class IItemCollectionService;

/// The player's guard or pilot collection as item cards, one for each entry of the collection, on the collection
/// screen. It has a list and a tiled grid, each in a scroll view of its own; the cards are tiles of the grid, which
/// sizes itself to fit them. The template "collection/collection_item_panel".
class CollectionItemPanel final : public engine::Component {
 public:
  static void Describe(Fields<CollectionItemPanel>& f);

  /// Once, by the screen it belongs to.
  void Initialize(Ref<app::BaseView> collectionView);
  /// Nothing while the panel is inactive.
  void LoadCollection();
  void Show();
  void Hide();
  void Dispose();
  /// The cards' show animations, from the last card to the first.
  void BuildAnimationSequencer();

  items::ECollectionTypeOfPanel TypeOfPanel() const { return _typeOfPanel; }
  const std::vector<Ref<ui::ItemCard>>& ItemCards() const { return _itemCards; }
  const Ref<ui::ItemCard>& FirstUnlockableGuardCard() const { return _firstUnlockableGuardCard; }
  const Ref<ui::UIAnimationSequencer>& Sequencer() const { return _sequencer; }

 private:
  void DespawnAll();

  items::ECollectionTypeOfPanel _typeOfPanel = items::ECollectionTypeOfPanel::Guard;
  Ref<engine::ScrollView> _listScroll;
  Ref<ui::VerticalContentRescaler> _listContent;
  Ref<engine::ScrollView> _tiledScroll;
  Ref<ui::TiledContentRescaler> _tiledContent;
  Ref<ui::UIAnimationSequencer> _sequencer;

  Ref<guards::IEquipmentController> _equipment;
  Ref<IItemCollectionService> _collection;
  Ref<items::IInventoryController> _inventory;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<ui::ItemCard::Pool> _pool;
  Ref<app::BaseView> _collectionView;

  std::vector<Ref<ui::ItemCard>> _itemCards;
  Ref<ui::ItemCard> _firstUnlockableGuardCard;

 public:
  using Services =
      engine::Injected<&CollectionItemPanel::_equipment, &CollectionItemPanel::_collection,
                       &CollectionItemPanel::_inventory, &CollectionItemPanel::_tutorial, &CollectionItemPanel::_pool>;
};

}  // namespace corvane::crafting
