#pragma once

#include <optional>

#include "core/event.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/crafting/crafting_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/model/item_list.h"

namespace corvane::items {

class DismantleHopper;

/// The item screen's list: the items of one category, two to a row. Only the rows in view exist as objects.
class ItemViewItemListPanel final : public engine::Component {
 public:
  /// Which of the items that units wear are listed.
  enum class Fitted { None, SignatureUnit, AllUnits };

  static void Describe(Fields<ItemViewItemListPanel>& f);

  /// Leaves out what lies in the hopper. Within one category the list stays where it was scrolled to.
  void SetData(ItemCategory category, Fitted fitted, const DismantleHopper& hopper);

  const ItemList& Entries() const { return _entries; }
  /// Frames the entry at that position, or none, and scrolls to it.
  void Mark(std::optional<int> position, bool instant = false);

  /// With the entry's position.
  Event<int> OnItemTapped;

 private:
  ItemList Gather(ItemCategory category, const DismantleHopper& hopper) const;
  void UpdateItem(engine::RecyclingListItem& row, int rowIndex);

  Ref<guards::ISquadController> _squads;
  Ref<guards::IEquipmentController> _equipment;
  Ref<crafting::IItemCollectionService> _collection;

  Ref<engine::RecyclingList> _rows;
  Ref<engine::LocalizedText> _categoryTitle;
  Ref<engine::SceneObject> _noItems;

  ItemList _entries;
  ItemCategory _category = ItemCategory::Default;
  Fitted _fitted = Fitted::SignatureUnit;
  std::optional<int> _marked;

 public:
  using Services = engine::Injected<&ItemViewItemListPanel::_squads, &ItemViewItemListPanel::_equipment,
                                    &ItemViewItemListPanel::_collection>;
};

}  // namespace corvane::items
