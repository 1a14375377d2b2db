/*
 * Lists the items of one category in rows of two cells and marks the selected one. `SetData`
 * gathers, sorts and stores the entries and sets the row count; the recycling list then calls
 * `UpdateItem` to fill each row from them. A tap reports the entry's position, which is valid
 * until the next `SetData`. That call also drops the mark, so the owner has to call `Mark` again.
 */
#include "game/items/screen/item_view_item_list_panel.h"

#include <fmt/format.h>

#include "core/enum_names.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/recycling_list.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/guards/i_equipment_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/model/dismantle_hopper.h"
#include "game/items/screen/item_view_item_panel.h"
#include "game/items/widgets/item_selection_border.h"

namespace corvane::items {
namespace {

// Tied to the left and right cell of `ItemPanelGrouping`: a larger number would show the right
// cell's item twice over, since `Cell` returns it for any column but 0.
constexpr int CellsInRow = 2;
constexpr float ScrollSeconds = 0.3f;

/// One row of the list.
class ItemPanelGrouping final : public engine::RecyclingListItem {
 public:
  static void Describe(Fields<ItemPanelGrouping>& f);

  ItemViewItemPanel& Cell(int column) const { return column == 0 ? *_left : *_right; }

 private:
  Ref<ItemViewItemPanel> _left;
  Ref<ItemViewItemPanel> _right;
};

}  // namespace

CORVANE_COMPONENT(ItemPanelGrouping);

void ItemPanelGrouping::Describe(Fields<ItemPanelGrouping>& f) {
  f("left", &ItemPanelGrouping::_left).Required();
  f("right", &ItemPanelGrouping::_right).Required();
}

CORVANE_COMPONENT(ItemViewItemListPanel);

void ItemViewItemListPanel::Describe(Fields<ItemViewItemListPanel>& f) {
  f("rows", &ItemViewItemListPanel::_rows).Required();
  f("categoryTitle", &ItemViewItemListPanel::_categoryTitle).Required();
  f("noItems", &ItemViewItemListPanel::_noItems).Required();
}

void ItemViewItemListPanel::SetData(ItemCategory category, Fitted fitted, const DismantleHopper& hopper) {
  if (!IsListed(category)) {
    // The previous entries stay in place after an invalid category.
    return Log::Error("ItemViewItemListPanel: ItemListPanel: Invalid category {}", EnumName(category));
  }
  _fitted = fitted;
  _marked.reset();
  _entries = SortItemList(Gather(category, hopper));
  if (category == ItemCategory::Pilot) {
    // Locked pilots are not in the inventory or on a unit, so they come from the collection and
    // are added after the sorting.
    _entries = WithLockedPilots(std::move(_entries), _collection->GenerateCollectionItemData(category, true));
  }

  _categoryTitle->SetTerm(fmt::format("Interface/Equipment/CategoryHeaderPlural/{}", static_cast<int>(category)));
  _noItems->SetActive(_entries.empty());
  _rows->ItemCallback = {this, &ItemViewItemListPanel::UpdateItem};
  // Rounds up: 5 entries give (5 + 1) / 2 = 3 rows, and none give 0. Entries and callback are set
  // before this, because `UpdateItem` needs both.
  _rows->SetRowCountInPlace((int(_entries.size()) + CellsInRow - 1) / CellsInRow);
  // Only a change of category returns to the top, so a refill after an action does not throw the
  // player back.
  if (std::exchange(_category, category) != category) _rows->ScrollToRow(0);
}

ItemList ItemViewItemListPanel::Gather(ItemCategory category, const DismantleHopper& hopper) const {
  std::vector<ItemData> free = _equipment->GetUnequippedItemsByCategory(category);
  ItemList entries;
  entries.reserve(free.size());
  for (ItemData& item : free) {
    if (const int setAside = hopper.CountOf(item); setAside > 0) {
      // Pieces in the hopper are taken off the stack: of 5 with 3 set aside, 2 remain listed. A
      // stack that is wholly set aside disappears.
      item.Count = item.Count.value_or(0) - setAside;
      if (item.Count < 1) continue;
    }
    entries.push_back({std::move(item)});
  }
  if (_fitted == Fitted::None) return entries;

  const Shared<guards::Unit> signature = _squads->Squad()->SignatureUnit();
  for (const Shared<guards::Unit>& unit : _squads->Squad()->Units) {
    const auto& item = unit->GetItemByCategory(category);
    // Empty slots are skipped, and so are other units unless they were asked for.
    if (!item || !item->Id || (unit != signature && _fitted != Fitted::AllUnits)) continue;
    entries.push_back({*item, unit == signature ? Wearer::SignatureUnit : Wearer::OtherUnit,
                       unit->Guard ? unit->Guard->Id : std::nullopt});
  }
  return entries;
}

void ItemViewItemListPanel::Mark(std::optional<int> position, bool instant) {
  if (!position) ItemSelectionBorder::Hide();
  // The new mark is stored before any row is refreshed, because `UpdateItem` reads it. The old row
  // and the new one are both redrawn; position 5 lies in row 5 / 2 = 2.
  for (const std::optional<int> changed : {std::exchange(_marked, position), position}) {
    if (changed) _rows->Refresh(*changed / CellsInRow, 1);
  }
  if (position) _rows->ScrollToRow(*position / CellsInRow, instant ? 0 : ScrollSeconds);
}

void ItemViewItemListPanel::UpdateItem(engine::RecyclingListItem& row, int rowIndex) {
  // The row may have framed the selection where it showed other items.
  if (!_marked || *_marked / CellsInRow != rowIndex) ItemSelectionBorder::HideWithin(row.Node());
  for (int column = 0; column < CellsInRow; ++column) {
    ItemViewItemPanel& cell = dynamic_cast<ItemPanelGrouping&>(row).Cell(column);
    const int position = rowIndex * CellsInRow + column;
    // With an odd number of entries the last cell is empty: for 5 entries, row 2 and column 1 give
    // position 5, and that cell is hidden.
    const bool isUsed = position < std::ssize(_entries);
    cell.SetActive(isUsed);
    if (!isUsed) continue;
    // Rows are reused, so the callback is set on each update with the position that the cell shows
    // now.
    cell.SetData(_entries[position], _fitted == Fitted::AllUnits, {this, [this, position] { OnItemTapped(position); }});
    cell.SetSelected(position == _marked);
  }
}

}  // namespace corvane::items
