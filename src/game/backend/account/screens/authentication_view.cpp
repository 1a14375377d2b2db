#include "game/backend/account/screens/authentication_view.h"

#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/i_update_client_controller.h"
#include "game/app/no_connection_panel.h"
#include "game/app/view_signals.h"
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

  const Shared<KelmarAuthenticationResponse> signIn = _authentication->AuthenticationResponse();
  const CustomAuthenticationResponse custom =
      signIn->CustomAuthenticationResponse.value_or(CustomAuthenticationResponse());
  const app::UpdateClientData client = co_await _updates->CheckClientVersionAsync(custom);
  // A backend that asks for packages, or for a newer game, is answered by the update screens, which stop the game
  // that does not meet it.
  if (!client.LatestVersion || custom.PackageVersion > 0)
    co_return Bus().Fire(app::ChangeViewSignal{app::States::UpdateClient, signIn});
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
