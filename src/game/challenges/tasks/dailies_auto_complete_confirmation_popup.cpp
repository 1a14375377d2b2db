/*
 * Shows the price of completing a daily task and holds the caller's callback until the player
 * confirms. Show must run before Confirm, since the callback arrives with its signal.
 */
#include "game/challenges/tasks/dailies_auto_complete_confirmation_popup.h"

#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/app/settings/i_settings_controller.h"
#include "game/challenges/tasks/dailies_log.h"

namespace corvane::challenges {

CORVANE_COMPONENT(DailiesAutoCompleteConfirmationPopup);

void DailiesAutoCompleteConfirmationPopup::Describe(Fields<DailiesAutoCompleteConfirmationPopup>& f) {
  using Self = DailiesAutoCompleteConfirmationPopup;
  f.Base<BasePopup>();
  f("autoCompletePriceText", &Self::_autoCompletePriceText).Required();
  f.Operation("Confirm", &Self::Confirm);
  f.Operation("SetDoNotShowAutoCompleteConfirm", &Self::SetDoNotShowAutoCompleteConfirm);
}

void DailiesAutoCompleteConfirmationPopup::Show(Signal signal) {
  _autoCompletePriceText->SetText(std::to_string(signal.Cost));
  _onConfirm = std::move(signal.OnConfirm);
}

void DailiesAutoCompleteConfirmationPopup::Confirm() {
  // The callback runs before the popup closes. Closing through Dispose leaves it uncalled, so
  // nothing is spent.
  _onConfirm();
  Close();
}

void DailiesAutoCompleteConfirmationPopup::SetDoNotShowAutoCompleteConfirm(bool doNotShow) {
  DailiesLog::Info("Dailies 2.0: SetDoNotShowAutoCompleteConfirm: {}", doNotShow);
  // The checkbox has the opposite sense of the setting: ticking "do not show" passes false. The
  // choice is saved at once, whether or not the player then confirms.
  _settings->GameWarnings(!doNotShow);
  _settings->SaveSettings();
}

}  // namespace corvane::challenges
