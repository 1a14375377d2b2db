/*
 * Drives the three ways on from a title screen: signing in, creating an account and asking for a
 * password reset. Each starts as an operation registered in `Describe`, and text that was typed is
 * checked before a controller gets it. Creation first passes through a confirmation popup, and a
 * failure comes back through `OnCreateAccountError`.
 */
#include "game/backend/account/screens/login_view.h"

#include "core/signal_bus.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "game/app/string_extensions.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/account/input_checks.h"
#include "game/backend/account/screens/login_view_panel.h"
#include "game/ui/loading_panel_signal.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::backend {

CORVANE_COMPONENT(LoginView);

void LoginView::Describe(Fields<LoginView>& f) {
  f.Base<BaseView>();
  f("accountPanel", &LoginView::_accountPanel).Required();
  f("signupPanel", &LoginView::_signupPanel);
  f("loginPanel", &LoginView::_loginPanel).Required();
  f("loginButton", &LoginView::_loginButton).Required();
  f("username", &LoginView::_username).Required();
  f("password", &LoginView::_password).Required();
  f("forgotPasswordEmail", &LoginView::_forgotPasswordEmail).Required();
  f.Operation("OpenLogin", &LoginView::OpenLogin);
  f.Operation("Login", &LoginView::Login);
  f.Operation("CreateAccount", &LoginView::CreateAccount);
  f.Operation("SubmitPasswordReset", &LoginView::SubmitPasswordReset);
}

void LoginView::OpenLogin() {
  _loginButton->SetActive(false);
  _accountPanel->SetActive(true);
  _loginPanel->Show();
}

void LoginView::Login() {
  // The address loses the blanks around it, but the password goes on exactly as typed, since a
  // blank may be part of it.
  const std::string email = Trim(_username->Text());
  if (InputChecks::CheckLogin(Bus(), email, _password->Text())) _authentication->Login(email, _password->Text(), true);
}

void LoginView::CreateAccount() {
  Bus().Fire(ui::NoticePopupSignal::FromLayout("Interface/Popup/ConfirmCreateAccount",
                                               {this, &LoginView::OnCreateAccountConfirmed}, {}, [] {}));
}

void LoginView::OnCreateAccountConfirmed() {
  // The panel goes up before the request, and `OnCreateAccountError` takes it down again before it
  // decides what to do.
  Bus().Fire(ui::LoadingPanelSignal{true});
  _account->CreateAccount({this, &LoginView::OnCreateAccountError});
}

void LoginView::OnCreateAccountError(GSError error) {
  Bus().Fire(ui::LoadingPanelSignal{false});
  // An account that exists already is as good as a new one here, so the player goes on to its
  // load. Other errors are shown and leave the player on the screen.
  if (error.Code == GSError::Codes::PlayerHasAccount) return GoTo(app::States::AccountLoadData);
  Bus().Fire(ui::NoticePopupSignal::FromError(std::move(error)));
}

void LoginView::SubmitPasswordReset() {
  // Text that is no address after trimming sends nothing.
  if (const std::string email = Trim(_forgotPasswordEmail->Text()); IsEmail(email)) _account->ResetPassword(email);
}

}  // namespace corvane::backend
