// The two screens that check the client and its packages between a sign-in and the account load, and the panel that
// stops a game whose packages are older than the backend asks for.
#include "core/log.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "game/app/base_view.h"
#include "game/app/control.h"
#include "game/app/i_update_client_controller.h"
#include "game/app/i_update_packages_controller.h"
#include "game/backend/account/account_notices.h"
#include "game/backend/account/i_account_management_controller.h"
#include "game/backend/account/i_authentication_controller.h"
#include "game/backend/model/authentication_response.h"

namespace corvane::app {
namespace {

/// Takes the `Shared<KelmarAuthenticationResponse>`; without one it judges an empty answer.
class UpdateClientView final : public BaseView {
 public:
  static void Describe(Fields<UpdateClientView>& f) {
    f.Base<BaseView>();
    f("waiting", &UpdateClientView::_waiting);
  }

 private:
  void OnLoad(const ViewData& data) override {
    const auto* signIn = std::any_cast<Shared<backend::KelmarAuthenticationResponse>>(&data);
    const auto answer = signIn && *signIn ? (*signIn)->CustomAuthenticationResponse : std::nullopt;
    StartRoutine(Check(answer.value_or(backend::CustomAuthenticationResponse())));
  }

  Routine Check(backend::CustomAuthenticationResponse answer) {
    co_await NextFrame();
    _updates->CheckClientVersion({this, &UpdateClientView::OnChecked}, answer);
  }

  void OnChecked(UpdateClientData result) {
    if (result.LatestVersion) return Bus().Fire(ChangeViewSignal{States::UpdatePackages, result.CloudSyncVersions});
    // The check is over: the notice says what it found.
    if (_waiting) _waiting->SetActive(false);
    Bus().Fire(backend::AccountNotices::ClientOutOfDate());
  }

  Ref<IUpdateClientController> _updates;
  Ref<engine::SceneObject> _waiting;

 public:
  using Services = engine::Injected<&UpdateClientView::_updates>;
};

/// Moves on when the packages are current; shows its out-of-date panel when they are not.
class UpdatePackagesView final : public BaseView {
 public:
  static void Describe(Fields<UpdatePackagesView>& f) {
    f.Base<BaseView>();
    f("outOfDate", &UpdatePackagesView::_outOfDate).Required();
    f("waiting", &UpdatePackagesView::_waiting);
  }

 private:
  void OnLoad(const ViewData&) override { _packages->CheckPakageVersions({this, &UpdatePackagesView::OnChecked}); }

  void OnChecked(UpdateClientPackages result) {
    // Waiting on for packages that cannot come would hold the player on this screen for good: they are told, and
    // the game's only way on is to quit.
    if (!result.LatestVersion) {
      if (_waiting) _waiting->SetActive(false);
      return _outOfDate->SetActive(true);
    }
    // Only a sign-in tells whether the device has an account. Before one, the sign-in comes first, or the login would
    // be offered for an account that exists.
    if (!_authentication->LoggedIn()) return GoTo(States::Authentication);
    GoTo(_account->UsingDeviceAuth() || _account->IsRegistered() ? States::AccountLoadData : States::Login);
  }

  Ref<IUpdatePackagesController> _packages;
  Ref<backend::IAccountManagementController> _account;
  Ref<backend::IAuthenticationController> _authentication;
  Ref<engine::SceneObject> _outOfDate;
  Ref<engine::SceneObject> _waiting;

 public:
  using Services = engine::Injected<&UpdatePackagesView::_packages, &UpdatePackagesView::_account,
                                    &UpdatePackagesView::_authentication>;
};

/// Tells the player that the game must be updated; its exit button quits.
class OutOfDateView final : public engine::Component {
 public:
  static void Describe(Fields<OutOfDateView>& f) {
    f.Operation("Exit", [](OutOfDateView&) { Control::Quit(); });
  }

 private:
  void OnEnable() override { Log::Info("Out of date load"); }
  void OnDisable() override { Log::Info("Out of date dispose"); }
};

}  // namespace

CORVANE_COMPONENT(UpdateClientView);
CORVANE_COMPONENT(UpdatePackagesView);
CORVANE_COMPONENT(OutOfDateView);

}  // namespace corvane::app
