/*
 * Registers the tutorial's controller and its package choice with the container. The controller
 * comes from a factory method, since it also needs the loaded tutorial order and the platform's
 * storage.
 */
#include "core/container.h"
#include "core/signal_bus.h"
#include "game/app/installers.h"
#include "game/backend/modules/i_player_module.h"
#include "game/tutorial/controller/ftue_controller.h"
#include "game/tutorial/package/starting_package_choice.h"
#include "platform/platform_services.h"

namespace corvane::tutorial {
namespace {

Owned<FTUEController> MakeController(Container& container) {
  // The platform's services outlive every container, and so does their secure storage.
  const auto platform = container.Get<Shared<platform::PlatformServices>>();
  return MakeOwned<FTUEController>(TutorialOrder::Load(), *container.Resolve<SignalBus>(),
                                   *container.Resolve<backend::IGS_PlayerModule>(), *platform->SecureStorage);
}

void Install(Container& container, const app::InstallPlaces& places) {
  container.BindMethod<FTUEController>(&MakeController).As<IFTUEController>().NonLazy();
  // The choice subscribes to its signals in its constructor, so it has to exist before the lounge
  // loads, without waiting for anyone to ask for it.
  container.Bind<StartingPackageChoice>(places.Popups).NonLazy();
}

}  // namespace

CORVANE_INSTALLER(Tutorial, Install);

}  // namespace corvane::tutorial
