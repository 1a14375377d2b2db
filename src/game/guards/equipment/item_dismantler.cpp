/*
 * Lets the player choose how many pieces of a stack to dismantle, previews the outcome and carries
 * it out. `SetItem` fixes the item and the upper limit; after that the slider is the way in for
 * each change of count, as the plus and minus operations move it and its event reaches `SetCount`.
 * `UpdateLabels` brings slider, text and preview in line with `_count`. `Dismantle` sends the
 * chosen amount and, on success, closes the popup and announces the item's id.
 */
#include "game/guards/equipment/item_dismantler.h"

#include <algorithm>

#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_dismantling_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_inventory_controller.h"
#include "game/items/item_signals.h"
#include "game/ui/cards/equipment_card.h"
#include "game/ui/click_block.h"
#include "game/ui/controls/hold_to_confirm.h"
#include "game/ui/molecules/outcome_panel.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::guards {

using items::ItemCategory;
using items::ItemData;

CORVANE_COMPONENT(ItemDismantler);

void ItemDismantler::Describe(Fields<ItemDismantler>& f) {
  f("slider", &ItemDismantler::_slider).Required();
  f("amount", &ItemDismantler::_amount).Required();
  f("outcome", &ItemDismantler::_outcome).Required();
  f("confirm", &ItemDismantler::_confirm).Required();
  f.Operation("AddItem", &ItemDismantler::AddItem);
  f.Operation("SubtractItem", &ItemDismantler::SubtractItem);
  f.Operation("Dismantle", &ItemDismantler::Dismantle);
}

void ItemDismantler::Construct() {
  _slider->SetWholeNumbers(true);
  _slider->OnValueChanged += {this, &ItemDismantler::SetCount};
}

// The dismantle state is static, shared by the equipment cards and not tied to this object, so
// `OnDisable` has to take it back.
void ItemDismantler::OnEnable() {
  ui::EquipmentCard::SetDismantleState(true);
  if (_item) UpdateLabels();
}

void ItemDismantler::OnDisable() {
  ui::EquipmentCard::SetDismantleState(false);
}

// The four categories listed return early and leave the former item and count in place. For the
// others the count starts at 1, and the time to hold the button follows the stars: three give 2
// seconds, a missing rating counts as one star and gives 1.
void ItemDismantler::SetItem(const ItemData& item) {
  switch (item.Category()) {
    case ItemCategory::Guard:
    case ItemCategory::Pilot:
    case ItemCategory::Materials:
    case ItemCategory::Shard: return;
    default: break;
  }
  _item = item;
  ItemData one = item;
  one.Count = 1;
  // A fitted piece is one; of a free stack, only what no unit wears.
  _available =
      item.IsEquipped() ? item.Count.value_or(1) : _inventory->GetAvailableItemCountDismantling(_squads->Squad(), one);
  // Keeps the limit at 1 or more even when no free piece is counted, since `std::clamp` in
  // `SetCount` needs its upper bound not to be below 1.
  _available = std::max(_available, 1);
  _count = 1;
  _slider->SetMinValue(0);
  _slider->SetMaxValue(static_cast<float>(_available));
  _slider->SetValueWithoutNotify(1);
  _slider->SetInteractable(!item.IsEquipped());
  // Half a second, and half a second more for each star.
  _confirm->ConfirmTime = 0.5f * static_cast<float>(item.GameItemData.StarRating.value_or(1)) + 0.5f;
  UpdateLabels();
}

// Drops the fraction and limits the result: with 5 available, 0 becomes 1, and `UpdateLabels` then
// moves the slider back to 1.
void ItemDismantler::SetCount(float value) {
  _count = std::clamp(static_cast<int>(value), 1, _available);
  UpdateLabels();
}

void ItemDismantler::AddItem() {
  // The count itself is not touched here; moving the slider raises the event that sets it.
  if (_count < _available) _slider->SetValue(static_cast<float>(_count + 1));
  UpdateLabels();
}

void ItemDismantler::SubtractItem() {
  if (_count > 1) _slider->SetValue(static_cast<float>(_count - 1));
  UpdateLabels();
}

void ItemDismantler::UpdateLabels() {
  // The slider may be dragged to 0, but at least one piece is dismantled.
  if (static_cast<int>(_slider->Value()) != _count) _slider->SetValueWithoutNotify(static_cast<float>(_count));
  _amount->SetText(std::to_string(_count) + " / " + std::to_string(_available));
  if (!_item) return;
  // The count goes into a copy, so `_item` keeps the size of the full stack.
  ItemData stack = *_item;
  stack.Count = _count;
  _outcome->SetData(_dismantling->CalculateRewards({stack}));
}

void ItemDismantler::Dismantle() {
  if (_item) DismantleAsync().Forget();
}

Async<> ItemDismantler::DismantleAsync() {
  // The stack and its id are taken before the wait, so a count or item changed meanwhile does not
  // alter what is sent or announced.
  ItemData stack = *_item;
  stack.Count = _count;
  const int dismantledId = stack.Id.value_or(0);
  // An empty result means success. A refusal shows a notice and returns before the popup is
  // closed, so the player's choice stays on screen.
  if (auto refusal = co_await ui::ClickBlock::SetBlockAsync(_dismantling->Dismantle({stack}))) {
    OnDismantleFailed(std::move(*refusal));
    co_return;
  }
  if (const Ref<ui::BasePopup> popup = Node().GetComponentInParent<ui::BasePopup>()) popup->Close();
  _transactions->ShowAndDisposeCachedRewards(true);
  // Sent last, once the dismantling has succeeded; the inventory panel uses the id to pick its
  // next selection.
  _bus->Fire(items::ItemDismantledPopulateListSignal{dismantledId});
}

void ItemDismantler::OnDismantleFailed(backend::GSError error) {
  _bus->Fire(ui::NoticePopupSignal::FromError(std::move(error), {ui::ButtonTextId::Ok}));
}

}  // namespace corvane::guards
