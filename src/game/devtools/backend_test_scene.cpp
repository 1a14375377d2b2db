// The backend development scene: a small container with the backend client, the catalogue, the help desk, the toast
// and the input blocker, in which a device signs in on its own against the backend of the build.
#include <vector>

#include <fmt/format.h>

#include "core/container.h"
#include "core/routine.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/text/label.h"
#include "game/app/base_view.h"
#include "game/app/help_desk/help_desk_controller.h"
#include "game/app/help_desk/support_controller.h"
#include "game/app/host.h"
#include "game/app/version_information.h"
#include "game/backend/account/account_management_controller.h"
#include "game/backend/account/authentication_controller.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/account/credential_controller.h"
#include "game/backend/backend_controller.h"
#include "game/backend/model/authentication_response.h"
#include "game/backend/model/character_data.h"
#include "game/backend/modules/cloud_sync_module.h"
#include "game/backend/modules/common_module.h"
#include "game/backend/modules/player_module.h"
#include "game/data/localization/localization_controller.h"
#include "game/data/storage/persistent_storage.h"
#include "game/data/sync/cloud_sync_controller.h"
#include "game/data/sync/collection_registry.h"
#include "game/data/sync/collection_service.h"
#include "game/devtools/backend_connection.h"
#include "game/items/game_item_service.h"
#include "game/ui/blocker.h"
#include "game/ui/handheld_activity_controller.h"
#include "game/ui/popups/popup_manager.h"
#include "game/ui/popups/toaster.h"
#include "platform/platform_services.h"

namespace corvane::devtools {
namespace {

// Looks the services up through the current host at each call, so a host must be running before
// the installer below does its work.
platform::PlatformServices& Platform() {
  return app::Host::Current().Platform();
}

/// The scene's container: the backend client and the services that a test of it needs, on their own.
class BackendTestInstaller final : public engine::Installer {
 public:
  // The connection template, the static canvas and the GUI object must be set in the scene; the
  // list of views may be left out.
  static void Describe(Fields<BackendTestInstaller>& f) {
    f("connection", &BackendTestInstaller::_connection).Required();
    f("views", &BackendTestInstaller::_views);
    f("staticCanvas", &BackendTestInstaller::_staticCanvas).Required();
    f("gui", &BackendTestInstaller::_gui).Required();
  }

  const std::vector<Ref<app::BaseView>>& Views() const { return _views; }

  // Binds each service under the interfaces that others ask for, so a consumer such as the panel
  // below depends on `IGameItemService` and not on the class behind it. A service that also needs
  // start-up, ticking or disposal has to list those interfaces here as well.
  void InstallBindings(Container& container) override {
    container.Bind<SignalBus>();
    // The pointer shares ownership with an empty `shared_ptr`, so it has no owner: dropping its
    // last copy destroys nothing. The services stay the host's, and the host must outlive this
    // container.
    container.BindValue(Shared<platform::PlatformServices>({std::shared_ptr<void>(), &Platform()}));
    container.BindValue(Share(app::VersionInformation::Load()));

    // The connection is created by hand under this installer's node, with injection turned off,
    // and only then bound as a ready instance. `BackendConnection` declares no injected services,
    // so it works without them.
    const Ref<BackendConnection> connection =
        engine::Instantiate<BackendConnection>(_connection, Node(), {.Name = "Backend", .Inject = false});
    container.BindInstance(connection);
    container.Bind<backend::BackendController>()
        .As<backend::BackendController, IInitializable, ITickable, IDisposable>()
        .NonLazy();
    container.Bind<backend::BackendController_Player>().As<backend::IGS_PlayerModule>();
    container.Bind<backend::BackendController_Common>().As<backend::IGS_CommonModule>();
    container.Bind<backend::BackendController_CloudSync>().As<backend::IGS_CloudSyncModule>();

    // The catalogue comes from the synced data, which follows the sign-in.
    container.Bind<data::LocalizationController>().As<data::ILocalizationController, IInitializable, IDisposable>();
    // The storage lies in the platform's data folder and the encryptor is made from the device id.
    // Both are taken from the host while the bindings are being installed.
    container
        .Bind<data::CollectionService>(data::RegisteredCollections(), data::PersistentStorage(Platform().DataFolder),
                                       data::Encryptor(Platform().DeviceId))
        .As<data::ISyncedCollectionService, IInitializable>();
    // Resolves the authentication controller when the callback is called, not now, because its
    // binding is only added further down. The container is captured by reference, so the callback
    // must not be called after the container is gone.
    const Callback<data::SignInState()> signIn(&container, [&container] {
      return data::SignInStateOf(*container.Resolve<backend::IAuthenticationController>());
    });
    container.Bind<data::CloudSyncController>(signIn).As<data::ICloudSyncController>();
    container.Bind<items::GameItemService>().As<items::IGameItemService, IInitializable, IDisposable>().NonLazy();

    container.Bind<backend::CredentialController>().As<backend::ICredentialsController>();
    container.Bind<backend::AuthenticationController>().As<backend::IAuthenticationController, IInitializable>();
    container.Bind<backend::AccountManagementController>().As<backend::IAccountManagementController, IInitializable>();
    container.Bind<backend::CharacterController>().As<backend::ICharacterController, IInitializable, IDisposable>();
    container.Bind<app::HelpDeskController>().As<app::IHelpDeskController>();
    container.Bind<app::SupportController>().As<app::ISupportController>();

    ui::BindPopup<ui::Toaster>(container, "ui/toaster");
    // The id sets this scene object apart as the parent for popups. The blocker's template is
    // given the same canvas.
    container.BindInstance(_staticCanvas).WithId(ui::PopupParentId);
    engine::BindTemplate<ui::Blocker>(container, "ui/blocker", _staticCanvas);
    container.Bind<ui::HandheldActivityController>().As<ui::HandheldActivityController, ITickable>().NonLazy();
  }

 private:
  engine::Template _connection;
  std::vector<Ref<app::BaseView>> _views;
  Ref<engine::SceneObject> _staticCanvas;
  Ref<engine::SceneObject> _gui;
};

/// Signs the device in a second after it is injected, starts the account's load once signed in, and raises
/// `OnAuthentication` whenever the character's data arrives.
class AuthenticationForTesting final : public engine::Component {
 public:
  static void Describe(Fields<AuthenticationForTesting>& f) {
    f("OnAuthentication", &AuthenticationForTesting::OnAuthentication);
  }
  // Subscribes as soon as the bus is handed over, before `Awake` starts the sign-in, so that
  // character data arriving early is not missed.
  void Construct(Ref<backend::IAuthenticationController> authentication, Ref<SignalBus> bus,
                 Ref<backend::ICharacterController> character, Ref<backend::IAccountManagementController> account) {
    _authentication = std::move(authentication);
    _bus = std::move(bus);
    _character = std::move(character);
    _account = std::move(account);
    _bus->Subscribe<Shared<backend::CharacterData>>({this, &AuthenticationForTesting::OnCharacterData});
  }

  Event<bool> OnAuthentication;

 private:
  // Right after the injection: a routine runs only on a component that is awake.
  void Awake() override { StartRoutine(SignIn()); }
  // The bus holds a callback to this component, which must be taken back before the component is
  // gone.
  void OnDestroy() override { _bus->UnsubscribeAll(*this); }

  // Runs in a fixed order: a pause of one second, the request to sign in, a wait until the
  // controller reports success, then the account's load. The load is not awaited, so the routine
  // ends while it may still be running.
  Routine SignIn() {
    co_await Delay(1);
    _authentication->AuthenticateDevice();
    // `AuthenticateDevice` gives no result that is used here, so the routine polls `LoggedIn`. As
    // long as that stays false, the account's load is not started.
    co_await WaitUntil([this] { return _authentication->LoggedIn(); });
    _account->InitializeAsync().Forget();
  }

  // Takes none of the signal's data: the arrival alone counts, and listeners are told true every
  // time. The event can therefore be raised more than once in a session.
  void OnCharacterData() { OnAuthentication(true); }

  Ref<backend::IAuthenticationController> _authentication;
  Ref<SignalBus> _bus;
  Ref<backend::ICharacterController> _character;
  Ref<backend::IAccountManagementController> _account;
};

/// Once the device has signed in, syncs the catalogue, counts it and says so with a toast.
class BackendTestPanel final : public engine::Component {
 public:
  // `Signed` is offered as an operation taking a bool, which matches the argument of
  // `OnAuthentication`.
  static void Describe(Fields<BackendTestPanel>& f) {
    f("catalogue", &BackendTestPanel::_catalogueLabel).Required();
    f.Operation("Signed", &BackendTestPanel::Signed);
  }

 private:
  // A false is ignored and leaves the label as it was. Each true starts a run of its own, without
  // waiting for an earlier one to end.
  void Signed(bool signedIn) {
    if (signedIn) ShowCatalogue().Forget();
  }

  Async<> ShowCatalogue() {
    // The sync has to come first, since the catalogue is made from synced data. On failure the
    // label says so and the method ends, without a count or a toast.
    if (!co_await _sync->InitializeAsync()) {
      _catalogueLabel->SetText("Catalogue: not synced");
      co_return;
    }
    // A finished sync does not by itself mean that the item service has taken the data in, so the
    // items are counted only once it reports itself initialized.
    co_await WaitUntil([this] { return _catalogue->IsInitialized(); });
    _catalogueLabel->SetText(fmt::format("Catalogue: {} items", _catalogue->GameItems().size()));
    _bus->Fire(ui::ToasterSignal{"Signed in"});
  }

  Ref<items::IGameItemService> _catalogue;
  Ref<data::ICloudSyncController> _sync;
  Ref<SignalBus> _bus;
  Ref<engine::Label> _catalogueLabel;

 public:
  using Services = engine::Injected<&BackendTestPanel::_catalogue, &BackendTestPanel::_sync, &BackendTestPanel::_bus>;
};

}  // namespace

CORVANE_COMPONENT(BackendTestInstaller);
CORVANE_COMPONENT(AuthenticationForTesting);
CORVANE_COMPONENT(BackendTestPanel);

}  // namespace corvane::devtools
