#pragma once

#include "engine/engine_fwd.h"
#include "game/app/base_view.h"
#include "game/backend/model/gs_error.h"

namespace corvane::backend {

class IAccountManagementController;
class LoginViewPanel;
class IAuthenticationController;

/// The title screen of a device without an account: the player starts a new one, or signs in to one that exists.
class LoginView final : public app::BaseView {
 public:
  static void Describe(Fields<LoginView>& f);

 private:
  void OpenLogin();
  void Login();
  void CreateAccount();
  void OnCreateAccountConfirmed();
  void OnCreateAccountError(GSError error);
  void SubmitPasswordReset();

  Ref<IAuthenticationController> _authentication;
  Ref<IAccountManagementController> _account;
  Ref<engine::SceneObject> _accountPanel;
  Ref<engine::SceneObject> _signupPanel;
  Ref<LoginViewPanel> _loginPanel;
  Ref<engine::SceneObject> _loginButton;
  Ref<engine::InputField> _username;
  Ref<engine::InputField> _password;
  Ref<engine::InputField> _forgotPasswordEmail;

 public:
  using Services = engine::Injected<&LoginView::_authentication, &LoginView::_account>;
};

}  // namespace corvane::backend
