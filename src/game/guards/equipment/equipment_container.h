#pragma once

#include <cstdint>
#include <vector>

#include "core/core_fwd.h"
#include "core/routine.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/crafting_fwd.h"
#include "game/items/model/collection_item_data.h"
#include "game/tutorial/tutorial_fwd.h"
#include "game/ui/cards/equipment_card.h"
#include "game/ui/cards/i_item_card_contracts.h"
#include "game/ui/ui_fwd.h"

namespace corvane::guards {

class IEquipmentController;
class ISquadController;
struct Unit;

/// The equipment screen's list of one category: the player's items or, for pilots and guards, the collection. Items
/// worn by a unit come first, by unit, then the free ones by stars and level. It keeps the cards of unchanged items
/// from one fill to the next, fills one new card a frame, and then scrolls to the selected card. The template
/// "guards/equipment/equipment_container".
class EquipmentContainer final : public engine::Component {
 public:
  struct LoadParams {
    items::ItemCategory ItemCategory = items::ItemCategory::Default;
    /// Leaves out what the unit being edited wears.
    bool SkipCurrentEquippedItem = false;
    bool ForceReload = false;
  };

  static void Describe(Fields<EquipmentContainer>& f);
  /// Lets the cards be dragged onto the unit being edited.
  void SetHost(Ref<ui::IItemCardHost> host) { _host = std::move(host); }

  /// Nothing while it is inactive, nor for the category already shown unless forced. A fill that starts while an
  /// older one still runs replaces it.
  void LoadContainer(const LoadParams& params);
  /// Fires `ItemSelectedSignal` for the first free item, or else the first.
  void SelectFirstItemOfContainer();
  void Dispose();
  void ClearItemCards();
  void RestartScrollPosition();
  void GoToEquipmentCard(const Ref<ui::EquipmentCard>& card);

  const std::vector<Ref<ui::EquipmentCard>>& ItemCards() const { return _itemCards; }
  /// A fill is under way.
  bool IsFilling() const { return _fill.IsRunning(); }
  /// Lower first: items on units by their unit, then free items by stars and level, then fitted items no unit wears.
  std::int32_t GetSortingNumber(const items::ItemData& item) const;

 private:
  struct Entry {
    items::ItemData Item;
    Shared<Unit> Unit;
  };

  std::vector<Entry> BuildItemMap(items::ItemCategory category) const;
  Routine FillEquipment(LoadParams params, std::vector<Entry> map);
  Routine FillCollection(LoadParams params, std::vector<Entry> map);
  /// The card for the item: an unchanged one of the last fill, refreshed, or else a new one.
  Ref<ui::EquipmentCard> TakeCard(const items::ItemData& item, std::vector<Ref<ui::EquipmentCard>>& left, bool& isNew);
  void PlaceCard(const Ref<ui::EquipmentCard>& card, int& position);
  void RemoveLeftovers(const std::vector<Ref<ui::EquipmentCard>>& left);
  bool IsWornByCurrentUnit(const items::ItemData& item, items::ItemCategory category) const;
  Routine DelayedConfigureSize();

  Ref<ISquadController> _squads;
  Ref<IEquipmentController> _equipment;
  Ref<crafting::IItemCollectionService> _collection;
  Ref<tutorial::IFTUEController> _tutorial;
  Ref<SignalBus> _bus;
  Ref<ui::EquipmentCard::Pool> _pool;
  Ref<ui::IItemCardHost> _host;

  Ref<engine::ScrollView> _scroll;
  Ref<ui::VerticalContentRescaler> _content;
  /// Seconds of the scroll to the selected card.
  float _scrollDuration = 0.2f;

  std::vector<Ref<ui::EquipmentCard>> _itemCards;
  items::ItemCategory _lastItemCategory = items::ItemCategory::Default;
  RoutineHandle _fill;
  /// Settles the list's size, then scrolls to the selected card; one at a time.
  RoutineHandle _sizing;

 public:
  using Services =
      engine::Injected<&EquipmentContainer::_squads, &EquipmentContainer::_equipment, &EquipmentContainer::_collection,
                       &EquipmentContainer::_tutorial, &EquipmentContainer::_bus, &EquipmentContainer::_pool>;
};

}  // namespace corvane::guards
