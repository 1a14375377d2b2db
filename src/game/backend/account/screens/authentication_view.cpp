#include "game/backend/account/screens/authentication_view.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/i_update_client_controller.h"
#include "game/app/no_connection_panel.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/ui/loading_panel_signal.h"
#include "platform/backend/backend_link.h"
#include "platform/platform_services.h"

namespace corvane::backend {
namespace {

constexpr double ConnectionCheckSeconds = 10;

}  // namespace

CORVANE_COMPONENT(AuthenticationView);

void AuthenticationView::Construct(Ref<IAuthenticationController> authentication,
                                   Ref<IAccountManagementController> account, Ref<app::IAudioController> audio,
                                   Ref<app::IUpdateClientController> updates,
                                   Shared<platform::PlatformServices> platform) {
  _authentication = std::move(authentication);
  _account = std::move(account);
  _audio = std::move(audio);
  _updates = std::move(updates);
  _platform = std::move(platform);
}

void AuthenticationView::OnLoad(const app::ViewData&) {
  Bus().Fire(ui::LoadingPanelSignal{false});
  _audio->ClearAllAudio();
  _audio->PlayBackground(app::Music::Menus);
  RunInit().Forget();
  StartRoutine(CheckConnectionStatus());
}

Async<> AuthenticationView::RunInit() {
  co_await WaitUntil([this] { return _platform->Link().IsStarted(); });
  _authentication->AuthenticateUsingCredentials();
  co_await WaitUntil([this] { return _authentication->LoggedIn(); });
  co_await NextFrame();

  const auto& custom = _authentication->AuthenticationResponse()->CustomAuthenticationResponse;
  if (!_updates->CheckClientVersion(custom.value_or(CustomAuthenticationResponse())).LatestVersion) {
    co_return Bus().Fire(AccountNotices::ClientOutOfDate());
  }
  const bool hasAccount = _account->UsingDeviceAuth() || _account->IsRegistered();
  GoTo(hasAccount ? app::States::AccountLoadData : app::States::Login);
}

Routine AuthenticationView::CheckConnectionStatus() {
  while (true) {
    co_await Delay(ConnectionCheckSeconds);
    if (const auto panel = app::NoConnectionPanel::Instance(); panel && !panel->HasConnection()) panel->Show(true);
  }
}

}  // namespace corvane::backend
