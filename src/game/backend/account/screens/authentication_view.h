#pragma once

#include "core/shared.h"
#include "game/app/app_fwd.h"
#include "game/app/base_view.h"
#include "platform/platform_fwd.h"

namespace corvane::backend {

class IAccountManagementController;
class IAuthenticationController;

/// The start screen: it signs in, and moves on to the account load or, without an account, to the login screen.
class AuthenticationView final : public app::BaseView {
 public:
 private:
  void OnLoad(const app::ViewData& data) override;
  Async<> RunInit();
  Routine CheckConnectionStatus();

  Ref<IAuthenticationController> _authentication;
  Ref<IAccountManagementController> _account;
  Ref<app::IAudioController> _audio;
  Ref<app::IUpdateClientController> _updates;
  Shared<platform::PlatformServices> _platform;

 public:
  using Services =
      engine::Injected<&AuthenticationView::_authentication, &AuthenticationView::_account, &AuthenticationView::_audio,
                       &AuthenticationView::_updates, &AuthenticationView::_platform>;
};

}  // namespace corvane::backend
