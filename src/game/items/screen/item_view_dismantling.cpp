#include "core/log.h"
#include "core/waits.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/crafting/i_dismantling_service.h"
#include "game/items/screen/item_dismantle_panel.h"
#include "game/items/screen/item_transfer_popup_signal.h"
#include "game/items/screen/item_view.h"
#include "game/ui/click_block.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/outcome_panel.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::items {
namespace {

constexpr double DissolveSeconds = 1;

static_assert(DismantleHopper::Capacity <= crafting::IDismantlingService::MaxDismantle);

}  // namespace

void ItemView::AskAmount(const ItemData& stack, Callback<void(int)> onResult) {
  if (stack.Count.value_or(0) >= 1) Bus().Fire(ItemTransferPopupSignal{stack, std::move(onResult)});
}

void ItemView::PutIntoHopper(const ItemData& stack) {
  if (stack.Count.value_or(0) < 1) return;
  // While the player counts, the panel shows what one piece yields.
  ItemData piece = stack;
  piece.Count = 1;
  _outcomeItem = piece;
  ShowHopper();
  const auto add = [this, stack](int count) {
    if (count == 0) return;
    if (!_hopper.Add(stack, count)) return Bus().Fire(ui::NoticePopupSignal::Info("Notices/dismantleHopperFull"));
    ItemData added = stack;
    added.Count = count;
    _outcomeItem = added;
    Refresh({});
  };
  AskAmount(stack, {this, add});
}

void ItemView::OnHopperItemSelected(const ItemData& stack) {
  const auto remove = [this, stack](int count) {
    if (count == 0) return;
    _hopper.Remove(stack, count);
    _outcomeItem.reset();
    Refresh({});
  };
  AskAmount(stack, {this, remove});
}

void ItemView::ShowHopper() {
  _dismantlePanel->SetData(_hopper.Stacks());
  const auto current = _outcomeItem ? std::optional(_dismantling->CalculateRewards({*_outcomeItem})) : std::nullopt;
  _outcome->SetData(_dismantling->CalculateRewards(_hopper.Stacks()), current);
}

void ItemView::ShowVerification(Callback<void(bool)> changeState) {
  // The header's home and back buttons cut its path before they ask to leave: a player who stays gets back every
  // step they took, so that the way back still leads out through the screens it came by.
  ShowHopperEmptyPopup({this, [changeState] { changeState(true); }},
                       {this, [this] { Bus().Fire(ui::HeaderBackstepRestoreSignal{}); }});
}

void ItemView::ShowHopperEmptyPopup(Callback<void()> onAccept, Callback<void()> onStay) {
  const auto leave = [this, onAccept] {
    _hopper.Clear();
    onAccept();
  };
  // The term lays the notice out; of its buttons only the right one leaves.
  auto notice = ui::NoticePopupSignal::FromLayout(
      "Notices/leaveDismantleModeHopperNotEmpty", [] {}, [] {}, {this, leave}, std::move(onStay));
  // Every way of closing the notice but the right button keeps the player here.
  notice.NoDisposeButtonRight = true;
  Bus().Fire(notice);
}

void ItemView::DismantleItemsInHopper() {
  const auto ask = [this](backend::ITransactionController::Permission permission) {
    if (!permission) return;
    // A left button that reads "Ok" and dismantles nothing would be taken for the confirmation: it says No.
    auto notice = ui::NoticePopupSignal::TwoButtons(
        "Notices/dismantleItemsConfirmation", {}, ui::NoticeButtonData::WithoutIconBlueSetup(ui::ButtonTextId::No),
        ui::NoticeButtonData::WithoutIconGreenSetup(ui::ButtonTextId::Yes,
                                                    {this, &ItemView::ConfirmDismantleItemsInHopper}),
        [] {});
    notice.ButtonRightData->CheckConnectivity = true;
    Bus().Fire(notice);
  };
  _transactions->PreProcessTransaction(_outcome->GetCostData(), {this, ask});
}

Async<> ItemView::ConfirmDismantleItemsInHopper() {
  if (!co_await ui::ClickBlock::SetBlockAsync(_dismantling->Dismantle(_hopper.Stacks()))) {
    ReportBusy(ui::BlockerSource::Device, ui::BlockerStatus::Loading);
    _audio->PlayEffect("dismantled");
    _dismantlePanel->DissolveActiveItems();
    Log::Info("Waiting dissolve 1sec");
    co_await Delay(DissolveSeconds);
    Log::Info("Show rewards");
    ReportBusy(ui::BlockerSource::Device, ui::BlockerStatus::Complete);
    _hopper.Clear();
    _outcomeItem.reset();
    _transactions->ShowAndDisposeCachedRewards(true);
  }
  // A refusal keeps the hopper as it was.
  Refresh({});
}

}  // namespace corvane::items
