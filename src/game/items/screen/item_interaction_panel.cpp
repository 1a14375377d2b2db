/*
 * Shows a list entry with its heading, stats, shards and fitting actions, and passes those actions
 * to the item screen. SetData stores the item and fills each section from it; the button
 * operations later act on that stored item through the handler, so Initialize has to come before
 * any tap. A locked item is kept from equip and swap twice: the buttons are hidden, and a tap is
 * checked again.
 */
#include "game/items/screen/item_interaction_panel.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/crafting/i_crafting_service.h"
#include "game/items/i_game_item_service.h"
#include "game/items/screen/i_item_handler.h"
#include "game/items/widgets/equipped_indicator_molecule.h"
#include "game/items/widgets/item_heading.h"
#include "game/ui/molecules/shard_panel_molecule.h"
#include "game/ui/molecules/stats_container.h"

namespace corvane::items {
namespace {

constexpr Logger PanelLog("ItemInteractionPanel: ");

}  // namespace

CORVANE_COMPONENT(ItemInteractionPanel);

void ItemInteractionPanel::Describe(Fields<ItemInteractionPanel>& f) {
  f("panelType", &ItemInteractionPanel::_panelType);
  f("emptyPanel", &ItemInteractionPanel::_emptyPanel).Required();
  f("itemPanel", &ItemInteractionPanel::_itemPanel).Required();
  f("heading", &ItemInteractionPanel::_heading).Required();
  f("wearer", &ItemInteractionPanel::_wearer).Required();
  f("shards", &ItemInteractionPanel::_shards).Required();
  f("stats", &ItemInteractionPanel::_stats).Required();
  f("alreadyEquipped", &ItemInteractionPanel::_alreadyEquipped).Required();
  f("equip", &ItemInteractionPanel::_equip).Required();
  f("swap", &ItemInteractionPanel::_swap).Required();
  f("unequip", &ItemInteractionPanel::_unequip).Required();
  f.Operation("OnEquipButtonClick", &ItemInteractionPanel::OnEquipButtonClick);
  f.Operation("OnSwapButtonClick", &ItemInteractionPanel::OnSwapButtonClick);
  f.Operation("OnUnequipButtonClick", &ItemInteractionPanel::OnUnequipButtonClick);
}

void ItemInteractionPanel::Initialize(Ref<IItemHandler> handler) {
  _handler = std::move(handler);
}

void ItemInteractionPanel::SetData(const std::optional<ItemListEntry>& entry, const std::optional<ItemData>& other) {
  _emptyPanel->SetActive(!entry);
  _itemPanel->SetActive(entry.has_value());
  // Without an entry the stored item stays as it was, but the panel that shows it is hidden.
  if (!entry) return;
  _item = entry->Item;
  _heading->Show(_item);
  // A missing star rating is only logged, and the panel is filled all the same.
  if (!_item.GameItemData.StarRating) PanelLog.Info("No stars found for item {}", _catalogue->GetItemName(_item));
  ShowActions(*entry);
  ShowStats(other);
  ShowShards();
}

// Equip and swap never show together: equip needs an item that nobody wears, swap one that another
// unit wears. An unlocked item of the signature unit gets neither and, in a Select panel, the
// already equipped mark instead.
void ItemInteractionPanel::ShowActions(const ItemListEntry& entry) {
  const bool isSelection = _panelType == InteractionPanelType::Select;
  const bool isElsewhere = entry.Wearer == Wearer::OtherUnit;
  // An item that does not say whether it is unlocked counts as unlocked, as it does in IsLocked.
  const bool isUnlocked = _item.Unlocked.value_or(true);
  _equip->SetActive(entry.Wearer == Wearer::None && isUnlocked);
  _swap->SetActive(isElsewhere && isUnlocked);
  // Depends on the kind of panel alone, not on who wears the item.
  _unequip->SetActive(!isSelection);
  _alreadyEquipped->SetActive(isSelection && entry.Wearer == Wearer::SignatureUnit);
  _wearer->SetState(isElsewhere, false, isElsewhere ? _catalogue->GetItemName(entry.GuardId) : std::string());
}

void ItemInteractionPanel::ShowStats(const std::optional<ItemData>& other) {
  // The comparison needs a different item to compare with and a Select panel. Otherwise the item's
  // own stats are shown, with the other item still passed along if there is one.
  if (other && *other != _item && _panelType == InteractionPanelType::Select) {
    _stats->PopulateSelectedItemStatsComparison(_item, *other);
  } else {
    _stats->PopulateItemStats(_item, other);
  }
}

void ItemInteractionPanel::ShowShards() {
  // Only pilots are asked for a shard standing; other categories, and a pilot without one, hide
  // the shard section.
  const auto standing = _item.Category() == ItemCategory::Pilot ? _crafting->GetShardStanding(_item) : std::nullopt;
  _shards->SetActive(standing.has_value());
  if (standing) _shards->SetData(standing->Held, standing->Required, standing->IsMax, standing->Shard);
}

// Each hands over a copy, since the screen fills this panel anew while it acts.

bool ItemInteractionPanel::IsLocked() const {
  // Logs and refuses a locked item, so equip and swap stop before they reach the handler.
  if (_item.Unlocked.value_or(true)) return false;
  PanelLog.Error("Attempting to equip a locked item! (Id: {}, name: {})", _item.Id.value_or(0),
                 _catalogue->GetItemName(_item));
  return true;
}

void ItemInteractionPanel::OnEquipButtonClick() {
  if (IsLocked()) return;
  _handler->EquipItem(ItemData(_item));
  _audio->PlayEffect("equip");
}

void ItemInteractionPanel::OnSwapButtonClick() {
  if (IsLocked()) return;
  _handler->SwapItem(ItemData(_item));
}

// Taking an item off is not held back by a lock, so there is no check here.
void ItemInteractionPanel::OnUnequipButtonClick() {
  _handler->UnequipItem(ItemData(_item));
  _audio->PlayEffect("unequip");
}

}  // namespace corvane::items
