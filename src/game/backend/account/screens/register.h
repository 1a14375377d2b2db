/*
 * Declares a popup whose one operation checks an address and a password typed twice, and passes
 * them to the account controller.
 */
#pragma once

#include "core/core_fwd.h"
#include "engine/engine_fwd.h"
#include "game/backend/account/account_popup_signals.h"
#include "game/ui/popups/base_popup.h"

namespace corvane::backend {

class IAccountManagementController;

/// The popup in which the player registers the account.
class Register final : public ui::BasePopup {
 public:
  using Signal = RegisterSignal;
  static void Describe(Fields<Register>& f);

  // Nothing is read from the signal, which serves to open the popup.
  void Show(Signal) {}
  void Dispose() override { Close(); }

 private:
  void RegisterUser();

  // The input checks are given this bus along with the typed text.
  Ref<SignalBus> _signalBus;
  Ref<IAccountManagementController> _account;
  Ref<engine::InputField> _emailField;
  Ref<engine::InputField> _passwordField;
  Ref<engine::InputField> _verifyField;

 public:
  using Services = engine::Injected<&Register::_signalBus, &Register::_account>;
};

}  // namespace corvane::backend
