/*
 * Checks the typed address and both passwords, then hands a valid registration to the account
 * controller and closes the popup.
 */
#include "game/backend/account/screens/register.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/input_checks.h"

namespace corvane::backend {

CORVANE_COMPONENT(Register);

void Register::Describe(Fields<Register>& f) {
  f.Base<BasePopup>();
  f("emailField", &Register::_emailField).Required();
  f("passwordField", &Register::_passwordField).Required();
  f("verifyField", &Register::_verifyField).Required();
  f.Operation("RegisterUser", &Register::RegisterUser);
}

void Register::RegisterUser() {
  const std::string email = Trim(_emailField->Text());
  // A failed check returns before `Close`, so the popup stays open for a correction.
  if (!InputChecks::CheckRegistration(*_signalBus, email, _passwordField->Text(), _verifyField->Text())) return;
  _account->RegisterPlayer(email, _passwordField->Text());
  // The request takes no callback, so the popup closes without waiting for an outcome.
  Close();
}

}  // namespace corvane::backend
