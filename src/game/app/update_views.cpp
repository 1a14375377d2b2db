// The two screens that check the client and its packages between a sign-in and the account load.
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "game/app/base_view.h"
#include "game/app/control.h"
#include "game/app/i_update_client_controller.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::app {
namespace {

constexpr double PackageCheckSeconds = 0.2;

/// Takes the `Shared<KelmarAuthenticationResponse>`; without one it judges an empty answer.
class UpdateClientView final : public BaseView {
 public:
  void Construct(Ref<IUpdateClientController> updates) { _updates = std::move(updates); }

 private:
  void OnLoad(const ViewData& data) override {
    const auto* signIn = std::any_cast<Shared<backend::KelmarAuthenticationResponse>>(&data);
    const auto answer = signIn && *signIn ? (*signIn)->CustomAuthenticationResponse : std::nullopt;
    StartRoutine(Check(answer.value_or(backend::CustomAuthenticationResponse())));
  }

  Routine Check(backend::CustomAuthenticationResponse answer) {
    co_await NextFrame();
    const UpdateClientData result = _updates->CheckClientVersion(answer);
    if (result.LatestVersion) co_return Bus().Fire(ChangeViewSignal{States::UpdatePackages, result.CloudSyncVersions});

    auto notice = ui::NoticePopupSignal::OneButton(
        {}, "Notices/outdatedVersionAndroid",
        ui::NoticeButtonData::PositiveWithTickSetup(ui::ButtonTextId::Ok, &Control::Quit), &Control::Quit);
    notice.NoDisposeClose = notice.NoDisposeButtonCenter = true;
    Bus().Fire(notice);
  }

  Ref<IUpdateClientController> _updates;
};

/// The packages are always current: the catalogue fetches what has changed when it is first used.
class UpdatePackagesView final : public BaseView {
 public:
  void Construct(Ref<backend::IAccountManagementController> account,
                 Ref<backend::IAuthenticationController> authentication) {
    _account = std::move(account);
    _authentication = std::move(authentication);
  }

 private:
  void OnLoad(const ViewData&) override { StartRoutine(MoveOn()); }

  Routine MoveOn() {
    co_await Delay(PackageCheckSeconds);
    // Only a sign-in tells whether the device has an account. Before one, the sign-in comes first, or the login would
    // be offered for an account that exists.
    if (!_authentication->LoggedIn()) co_return GoTo(States::Authentication);
    GoTo(_account->UsingDeviceAuth() || _account->IsRegistered() ? States::AccountLoadData : States::Login);
  }

  Ref<backend::IAccountManagementController> _account;
  Ref<backend::IAuthenticationController> _authentication;
};

}  // namespace

CORVANE_COMPONENT(UpdateClientView);
CORVANE_COMPONENT(UpdatePackagesView);

}  // namespace corvane::app
