/*
 * Registers the application, backend and screen services with the container, one function to a
 * group, and hands each function to `CORVANE_INSTALLER` under the group's name. The functions
 * mostly bind types rather than build them, and add the constructor arguments that depend on the
 * place, such as the parents for sounds and screens. The backend group also reads from the
 * container while it runs, so it depends on what was bound before it.
 */
#include "core/container.h"
#include "game/app/account_initializer.h"
#include "game/app/application_controller.h"
#include "game/app/audio/audio_controller.h"
#include "game/app/feature_controller.h"
#include "game/app/installers.h"
#include "game/app/log/log_controller.h"
#include "game/app/pending_popups_controller.h"
#include "game/app/update_client_controller.h"
#include "game/app/update_packages_controller.h"
#include "game/app/version_information.h"
#include "game/app/views/backdrops.h"
#include "game/app/views/local_views.h"
#include "game/app/views/scene_view_controller.h"
#include "game/app/views/view_overlay.h"
#include "game/app/welcome_message.h"
#include "game/backend/backend_installer.h"
#include "game/data/assets/i_database_controller.h"
#include "game/tutorial/i_ftue_controller.h"

namespace corvane::app {
namespace {

void InstallApplication(Container& container, const InstallPlaces& places) {
  container.Bind<ApplicationController>().As<IInitializable, IDisposable>().NonLazy();
  container.Bind<LogController>().As<LogController, ILogController, IDisposable>().NonLazy();
  // Before the character's profile, which answers every text parameter that is asked of it.
  container.Bind<FeatureController>().As<IFeatureController, IInitializable, IDisposable>();
  // `places.Root` becomes the parent of the sounds' objects. The controller subscribes to
  // `VolumeSettings` in its constructor and is silent until they come; made only on first use, it
  // could miss the signal and stay silent.
  container.Bind<AudioController>(places.Root).As<IAudioController>().NonLazy();
  container.Bind<UpdateClientController>().As<IUpdateClientController>().NonLazy();
  container.Bind<UpdatePackagesController>().As<IUpdatePackagesController>();
}

void InstallBackend(Container& container, const InstallPlaces&) {
  // `Get` runs during the installation itself, so `VersionInformation` has to be bound before this
  // installer runs.
  backend::InstallBackendClient(container, container.Get<Shared<VersionInformation>>()->ToStringLong());
}

void InstallScreens(Container& container, const InstallPlaces& places) {
  container.Bind<LocalViews>(places.Gui);
  container.Bind<ViewOverlays>(places.Gui);
  container.Bind<Backdrops>();
  container.Bind<SceneViewController>(States::Authentication)
      .As<SceneViewController, IViewController, IStateMachineController, IInitializable>()
      .NonLazy();
  container.Bind<AccountInitializer>();
  container.Bind<PendingPopupsController>();
  container.Bind<WelcomeMessage>().As<ILoungePopup>();
}

}  // namespace

CORVANE_INSTALLER(Application, InstallApplication);
CORVANE_INSTALLER(Backend, InstallBackend);
CORVANE_INSTALLER(Screens, InstallScreens);

}  // namespace corvane::app
