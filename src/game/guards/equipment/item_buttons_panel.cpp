/*
 * Decides which of four buttons are shown and which can be pressed for the selected item, and
 * turns presses into signals. `SetItem` stores the item and sets all buttons in one pass; the
 * click handlers read that stored item and do nothing without one. Guards and pilots get unlocking
 * and the collection, other items get dismantling.
 */
#include "game/guards/equipment/item_buttons_panel.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "game/app/view_signals.h"
#include "game/crafting/i_item_collection_service.h"
#include "game/items/item_popup_signals.h"
#include "game/ui/controls/button_meta.h"

namespace corvane::guards {

CORVANE_COMPONENT(ItemButtonsPanel);

void ItemButtonsPanel::Describe(Fields<ItemButtonsPanel>& f) {
  f("upgrade", &ItemButtonsPanel::_upgrade).Required();
  f("unlock", &ItemButtonsPanel::_unlock).Required();
  f("dismantle", &ItemButtonsPanel::_dismantle).Required();
  f("collection", &ItemButtonsPanel::_collectionButton).Required();
  f("dismantleTooltip", &ItemButtonsPanel::_dismantleTooltip).Required();
  f.Operation("OnUpgradeButtonClicked", &ItemButtonsPanel::OnUpgradeButtonClicked);
  f.Operation("OnDismantleButtonClicked", &ItemButtonsPanel::OnDismantleButtonClicked);
  f.Operation("OnCollectionButtonClicked", &ItemButtonsPanel::OnCollectionButtonClicked);
}

void ItemButtonsPanel::SetItem(const std::optional<items::ItemData>& item) {
  // `_isSet` lets the first call through, so the buttons leave whatever state the scene gave them.
  // Two empty calls in a row are not skipped; the second just writes the same states again.
  if (_isSet && item && _item && *item == *_item) return;
  _isSet = true;
  _item = item;
  const auto show = [](const Ref<ui::ButtonMeta>& button, bool shown, bool interactable) {
    button->Node().SetActive(shown);
    button->SetInteractable(interactable);
  };
  _dismantleTooltip->SetActive(false);
  if (!item) {
    show(_upgrade, true, false);
    show(_collectionButton, true, false);
    show(_unlock, false, false);
    return show(_dismantle, false, false);
  }
  // Upgrade and unlock take each other's place: a locked guard shows unlock, an unlocked one
  // upgrade. Without an `Unlocked` value the item counts as unlocked, and without a collection
  // entry it cannot be crafted, so unlock stays greyed.
  if (item->GameItemData.IsPilotOrGuard()) {
    const auto entries = _collection->GenerateCollectionItemData(item->Category());
    const auto entry = std::ranges::find_if(entries, [&](const auto& entry) { return entry.Item.Id == item->Id; });
    const bool craftable = entry != entries.end() && entry->CanUpgradeOrCraft();
    const bool unlocked = item->Unlocked.value_or(true);
    show(_upgrade, unlocked, unlocked);
    show(_unlock, !unlocked, craftable);
    show(_collectionButton, true, true);
    return show(_dismantle, false, false);
  }
  show(_upgrade, true, true);
  show(_collectionButton, false, false);
  show(_unlock, false, false);
  // A fitted item keeps the button in view but greyed, and the tooltip appears with it.
  show(_dismantle, true, !item->IsEquipped());
  _dismantleTooltip->SetActive(item->IsEquipped());
}

void ItemButtonsPanel::OnUpgradeButtonClicked() {
  // Both popups use the same signal; the flag is false here and true for dismantling.
  if (_item) _bus->Fire(items::ItemInfoPopupSignal{*_item, false});
}

void ItemButtonsPanel::OnDismantleButtonClicked() {
  if (_item) _bus->Fire(items::ItemInfoPopupSignal{*_item, true});
}

// The signal carries no item, so the stored one merely decides whether the press counts.
void ItemButtonsPanel::OnCollectionButtonClicked() {
  if (_item) _bus->Fire(app::ChangeViewSignal{app::States::Collection});
}

}  // namespace corvane::guards
