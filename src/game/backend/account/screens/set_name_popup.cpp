/*
 * Asks for a commander name and holds back the next lounge popup until one is accepted.
 * `CommanderNameQuery` reads a stored mark and fires a signal that carries a callback. The popup
 * sends the name to the character controller, closes on success, and runs the callback as it
 * closes.
 */
#include "game/backend/account/screens/set_name_popup.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "game/backend/account/account_keys.h"
#include "game/backend/account/i_character_controller.h"
#include "platform/platform_services.h"

namespace corvane::backend {

CORVANE_COMPONENT(SetNamePopup);

void SetNamePopup::Describe(Fields<SetNamePopup>& f) {
  f.Base<BasePopup>();
  f("inputField", &SetNamePopup::_inputField).Required();
  f("submit", &SetNamePopup::_submit).Required();
  f.Operation("CheckValue", &SetNamePopup::CheckValue);
  f.Operation("Submit", &SetNamePopup::Submit);
}

void SetNamePopup::Show(Signal signal) {
  _onNamed = std::move(signal.OnNamed);
  // Sets the button to match the field from the start, before the player has typed.
  CheckValue();
}

// The name is the one thing to do here: the player types at once.
void SetNamePopup::OnOpened() {
  _inputField->Select();
}

void SetNamePopup::CheckValue() {
  _submit->SetInteractable(!IsBlank(_inputField->Text()));
}

void SetNamePopup::Submit() {
  // Tested here too, because `Submit` is an operation of its own and does not look at the button's
  // state.
  if (!IsBlank(_inputField->Text()))
    _character->SetCharacterName(_inputField->Text(), {this, &SetNamePopup::CheckSubmission});
}

void SetNamePopup::CheckSubmission(bool success) {
  Log::Info("Commander name set: {}", success ? "True" : "False");
  // A refused name leaves the popup open for another try.
  if (success) Close();
}

CommanderNameQuery::CommanderNameQuery(SignalBus& signalBus, Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus), _platform(std::move(platform)) {}

bool CommanderNameQuery::TryShow(Callback<void()> showNext) {
  if (IsBlank(_platform->SecureStorage->Read(SecureKeys::AccountWithoutName))) return false;
  // True tells the caller that the popup has its turn. A repeated call fires no second signal, and
  // the callback of the first call remains the one to run.
  if (std::exchange(_isShowing, true)) return true;
  const auto onNamed = [this, showNext] {
    // Cleared first, so that a `TryShow` made from within `showNext` goes by the stored mark
    // again.
    _isShowing = false;
    showNext();
  };
  _signalBus.Fire(SetNamePopupSignal{{this, onNamed}});
  return true;
}

}  // namespace corvane::backend
