/*
 * Offers a paid refill of a drop counter and tells the opener how it ended. Show stores the
 * signal, turns away an empty table name or a counter without resets left, and otherwise fills in
 * the offer. From there the purchase and the countdown both lead to Finish, and on through Report,
 * which calls the callback before it closes the popup.
 */
#include "game/items/refresh_drop_limit_popup.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_extension.h"
#include "game/items/loot_drop_table_service.h"
#include "game/ui/label_timer.h"
#include "game/ui/molecules/purchase_button_molecule.h"

namespace corvane::items {
namespace {

constexpr Logger PopupLog("RefreshDropLimitPopup: ");
/// What the popup's body finds about the counter it offers to refill.
constexpr Logger PanelLog("RefreshLimitPanel: ");

}  // namespace

CORVANE_COMPONENT(RefreshDropLimitPopup);

void RefreshDropLimitPopup::Describe(Fields<RefreshDropLimitPopup>& f) {
  f.Base<BasePopup>();
  f("energy", &RefreshDropLimitPopup::_energy).Required();
  f("refillsLeft", &RefreshDropLimitPopup::_refillsLeft).Required();
  f("countdown", &RefreshDropLimitPopup::_countdown).Required();
  f("timer", &RefreshDropLimitPopup::_timer).Required();
  f("buy", &RefreshDropLimitPopup::_buy).Required();
  f.Operation("RefreshLimit", &RefreshDropLimitPopup::RefreshLimit);
}

void RefreshDropLimitPopup::Show(Signal signal) {
  _signal = std::move(signal);
  if (_signal.Table.empty()) {
    PopupLog.Error("Signal table is null or empty => ignoring...");
    return Report(false, true);
  }
  if (!_signal.CloseCallback) PopupLog.Warning("Signal close callback is null");
  if (_drops->GetDropTableResetsLeft(_signal.Table) <= 0) {
    PanelLog.Warning("No resets left for {}", _signal.Table);
    return Report(false, true);
  }
  ShowOffer();
}

void RefreshDropLimitPopup::ShowOffer() {
  const std::string& table = _signal.Table;
  // Without a sprite for this name the image keeps the one it has.
  if (const engine::Sprite icon = _assets->GetShopIcon("icon_" + _drops->GetEnergyName(table)))
    _energy->SetSprite(icon);
  data::BindFraction(*_refillsLeft, _drops->GetDropTableResetsLeft(table), _drops->GetDropTableResetsMax(table));

  const auto cost = _drops->GetDropTableCurrentResetCost(table).As<crafting::CurrencyCost>();
  if (cost) {
    _buy->SetCost(*cost);
  } else {
    PopupLog.Error("The refill of {} has no price in a currency", table);
  }
  // With no currency price the button stays dead, but the countdown below still runs and can end
  // the popup.
  _buy->SetInteractable(static_cast<bool>(cost));

  // A counter without passive gain has nothing to wait for.
  const std::chrono::duration<double> untilGain = _drops->GetTableRefreshUTC(table);
  // With 90 seconds to go the countdown shows and the timer is set to 90; at 0 it is hidden and no
  // timer starts.
  _countdown->SetActive(untilGain.count() > 0);
  if (untilGain.count() <= 0) return;
  _timer->OnTimerComplete += {this, [this] {
                                // Locks the purchase, as the free gain has arrived and a refill is
                                // no longer needed.
                                _buy->SetInteractable(false);
                                Finish(true);
                              }};
  _timer->Timer().SetTimer(untilGain.count());
}

void RefreshDropLimitPopup::RefreshLimit() {
  // Locked before the request goes out, so that a second tap cannot send another.
  _buy->SetInteractable(false);
  _drops->RefreshLimit(_signal.Table, {this, &RefreshDropLimitPopup::Finish});
}

void RefreshDropLimitPopup::Finish(bool hasUses) {
  // The purchase and the timer can both report; a result that comes while the popup is closing is
  // dropped.
  if (!IsClosing()) Report(hasUses, false);
}

void RefreshDropLimitPopup::Report(bool hasUses, bool atOnce) {
  // The opener hears the outcome while the popup still stands; whatever it opens queues behind this one.
  const auto report = _signal.CloseCallback;
  report(hasUses);
  // The callback may itself have closed the popup, which must not be closed twice.
  if (IsClosing()) return;
  if (atOnce) {
    CloseNow();
  } else {
    Close();
  }
}

}  // namespace corvane::items
