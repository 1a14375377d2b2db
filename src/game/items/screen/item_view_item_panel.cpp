/*
 * Fills one list cell from an item entry: heading and amount, power row, the sign of who wears it
 * and, for pilots, the shards still needed. SetData passes the entry on to SetEquippedIndicator
 * and SetShards and keeps the tap callback, which Select later runs. SetData therefore has to come
 * before the first tap. Selection is separate and goes through SetSelected.
 */
#include "game/items/screen/item_view_item_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/crafting/i_crafting_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/items/i_game_item_service.h"
#include "game/items/widgets/equipped_indicator_molecule.h"
#include "game/items/widgets/item_heading.h"
#include "game/items/widgets/item_selection_border.h"
#include "game/ui/molecules/item_tile.h"
#include "game/ui/molecules/shard_panel_molecule.h"

namespace corvane::items {
namespace {

constexpr Logger PanelLog("ItemViewItemPanel: ");

}  // namespace

CORVANE_COMPONENT(ItemViewItemPanel);

void ItemViewItemPanel::Describe(Fields<ItemViewItemPanel>& f) {
  f("button", &ItemViewItemPanel::_button).Required();
  f("heading", &ItemViewItemPanel::_heading).Required();
  f("powerRow", &ItemViewItemPanel::_powerRow).Required();
  f("equipped", &ItemViewItemPanel::_equipped).Required();
  f("shards", &ItemViewItemPanel::_shards).Required();
  f("shine", &ItemViewItemPanel::_shine).Required();
  f.Operation("Select", &ItemViewItemPanel::Select);
}

void ItemViewItemPanel::SetData(const ItemListEntry& entry, bool showGuardTitle, Callback<void()> onTap) {
  const ItemData& item = entry.Item;
  const bool isPilot = item.Category() == ItemCategory::Pilot;
  _onTap = std::move(onTap);
  _heading->Show(item);
  // A worn item shows no amount even if it has a count, and neither does a pilot.
  if (!isPilot && item.Count && !item.IsEquipped()) {
    _heading->Tile().SetAmount(data::LocalizationHelper::FormatXAmount(*item.Count));
  }
  if (!isPilot && !item.Level) {
    // Once for the level and once for the power, each of which it lacks.
    const std::string name = _catalogue->GetItemName(item);
    for (int text = 0; text < 2; ++text) PanelLog.Warning("ItemPanel: Item {} does not have a level!", name);
  }
  _powerRow->SetActive(!isPilot && item.Level);
  SetEquippedIndicator(entry, showGuardTitle);
  SetShards(item);
}

void ItemViewItemPanel::SetEquippedIndicator(const ItemListEntry& entry, bool showGuardTitle) {
  // Clearing first means that each early return below leaves the indicator off, whatever the cell
  // showed for its former item.
  _equipped->SetState(false, false, {});
  const ItemData& item = entry.Item;
  if (!item.IsEquipped()) return;
  // Item and entry can disagree: the item says it is worn, yet the entry names no wearer. That is
  // logged, and the cell stays without an indicator.
  if (entry.Wearer == Wearer::None) {
    PanelLog.Error(
        "ItemViewItemListPanel.SetEquippedIndicator: Unable to find Unit for {}, isEquipped {}, equipmentId {}",
        _catalogue->GetItemName(item), "True", item.EquipmentId);
    return;
  }
  if (!entry.GuardId) {
    PanelLog.Error(
        "ItemViewItemPanel.SetEquippedIndicator: Equipping unit does not have a guard!! Who is equipping iiiiit? D:");
    return;
  }
  _equipped->SetState(true, entry.Wearer == Wearer::SignatureUnit,
                      showGuardTitle ? _catalogue->GetItemName(entry.GuardId) : std::string());
}

void ItemViewItemPanel::SetShards(const ItemData& item) {
  // Anything but a pilot gets no standing, which hides both the shard panel and the shine.
  const auto standing = item.Category() == ItemCategory::Pilot ? _crafting->GetShardStanding(item) : std::nullopt;
  const bool needsShards = standing && !standing->IsMax;
  if (needsShards) {
    // The false stands where standing->IsMax would go, as needsShards has already ruled the
    // maximum out.
    _shards->SetData(standing->Held, standing->Required, false, standing->Shard);
  } else {
    _shards->Clear();
  }
  _shards->SetActive(needsShards);
  _shine->SetActive(standing && standing->HasEnough());
}

void ItemViewItemPanel::SetSelected(bool selected) {
  // Only selecting touches the border; unselecting just lets the button take taps again.
  if (selected) ItemSelectionBorder::Select(engine::RectTransform::Of(&Node()));
  _button->SetInteractable(!selected);
}

}  // namespace corvane::items
