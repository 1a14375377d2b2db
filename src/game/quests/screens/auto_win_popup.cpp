/*
 * Asks how many uses of a drop counter to spend on automatic wins. Show() keeps the signal, then
 * answers at once, offers a refill, or attaches the handlers and fills the popup through
 * Refresh(). Accept() and a dismissal both end in Answer(), which closes the popup and hands the
 * count to the signal's callback.
 */
#include "game/quests/screens/auto_win_popup.h"

#include <fmt/format.h>

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/slider.h"
#include "game/data/localization/localization_extension.h"
#include "game/items/i_loot_drop_table_service.h"
#include "game/items/refresh_drop_limit_popup_signal.h"
#include "game/ui/label_timer.h"

namespace corvane::quests {

CORVANE_COMPONENT(AutoWinPopup);

void AutoWinPopup::Describe(Fields<AutoWinPopup>& f) {
  f.Base<BasePopup>();
  f("slider", &AutoWinPopup::_slider).Required();
  f("countIcon", &AutoWinPopup::_countIcon).Required();
  f("buttonCount", &AutoWinPopup::_buttonCount).Required();
  f("drops", &AutoWinPopup::_drops).Required();
  f("refills", &AutoWinPopup::_refills).Required();
  f("refillEnergy", &AutoWinPopup::_refillEnergy).Required();
  f("timer", &AutoWinPopup::_timer).Required();
  f.Operation("Accept", &AutoWinPopup::Accept);
}

void AutoWinPopup::Show(Signal signal) {
  _signal = std::move(signal);
  // These paths close first and return before the slider and timer handlers are attached. Only
  // exactly 1 answers; 0 or less goes to the refill.
  if (const int usesLeft = _loot->GetDropTableUsesLeft(_signal.Table); usesLeft <= 1) {
    CloseNow();
    return usesLeft == 1 ? _signal.OnPlayerInput(1) : OfferRefill();
  }
  _countIcon->SetText(Emoji());
  data::BindCount(_refillEnergy->SetParameter("EMOTE", Emoji()), _loot->GetPassiveGainAmount(_signal.Table));
  _slider->OnValueChanged += {this, &AutoWinPopup::OnSliderChanged};
  _timer->OnTimerComplete += {this, &AutoWinPopup::RefreshAfterGain};
  Refresh();
}

// The bus owns the callback, since this popup is gone by then.
void AutoWinPopup::OfferRefill() {
  // After a refill the same signal is fired again, so the question starts over with the new count.
  // A refusal ends here, without a call to OnPlayerInput.
  const auto askAgain = [bus = _bus, signal = _signal](bool refilled) {
    if (refilled) bus->Fire(signal);
  };
  _bus->Fire(items::RefreshDropLimitPopupSignal{_signal.Table, {_bus, askAgain}});
}

void AutoWinPopup::Refresh() {
  const std::string& table = _signal.Table;
  const int usesLeft = _loot->GetDropTableUsesLeft(table);
  // With no wait left the timer isn't started anew.
  if (const auto wait = _loot->GetTableRefreshUTC(table).count(); wait > 0) {
    _timer->Timer().SetTimer(static_cast<double>(wait));
  }
  data::BindFraction(*_drops, usesLeft, _loot->GetDropTableDefaultMax(table));
  data::BindFraction(*_refills, _loot->GetDropTableResetsLeft(table), _loot->GetDropTableResetsMax(table));
  _slider->SetMinValue(1);
  // The smaller limit wins: 8 uses left and a maximum of 5 let the slider run from 1 to 5.
  _slider->SetMaxValue(static_cast<float>(std::min(usesLeft, _loot->AutoWinMaximum(table))));
  _slider->SetValue(1);
  // Called directly, so the button shows the count whether or not setting the slider raised a
  // change.
  OnSliderChanged();
}

// The counter gains with the tick after the one on which its countdown reads zero.
Async<> AutoWinPopup::RefreshAfterGain() {
  constexpr double TwoTicksSeconds = 2;
  co_await DelayUnscaled(TwoTicksSeconds);
  Refresh();
}

std::string AutoWinPopup::Emoji() const {
  return fmt::format(":{}:", _loot->GetEnergyName(_signal.Table));
}

void AutoWinPopup::OnSliderChanged() {
  _buttonCount->SetText(fmt::format("{}{:.0f}", Emoji(), _slider->Value()));
}

void AutoWinPopup::Accept() {
  Answer(static_cast<int>(_slider->Value()));
}

void AutoWinPopup::Answer(int count) {
  // A second tap while the popup closes must not call OnPlayerInput again.
  if (IsClosing()) return;
  Close();
  _signal.OnPlayerInput(count);
}

}  // namespace corvane::quests
