/*
 * Binds the development tools into the game's container and works out which of the listed screens
 * this build can open. The list is made while Install runs, so a view bound later than that is not
 * found and gets no button.
 */
#include "core/container.h"
#include "engine/scene/scene_manager.h"
#include "game/app/host.h"
#include "game/app/installers.h"
#include "game/app/views/local_view_template.h"
#include "game/devtools/developer_tools.h"
#include "game/devtools/development_screens.h"
#include "game/devtools/persistent_counter.h"
#include "game/devtools/request_breaker.h"
#include "game/devtools/testing_panels.h"
#include "platform/platform_services.h"

namespace corvane::devtools {
namespace {

/// A state's screen is there when it is a bound local view or a scene.
bool HasScreen(Container& container, app::States state) {
  // One name serves both lookups: the state's enum name is the id of the view's binding and the
  // name of the scene.
  const std::string name(EnumName(state));
  return container.TryResolve<app::LocalViewTemplate>(name) || engine::Scenes().Exists(name);
}

std::vector<DeveloperTools::Screen> ScreensOfThisBuild(Container& container) {
  std::vector<DeveloperTools::Screen> screens;
  for (const DevelopmentScreen& screen : DevelopmentScreens) {
    const engine::Template overlay(std::string(screen.Overlay));
    bool present = false;
    // Tests in the order in which DeveloperTools::Open chooses: state, scene, overlay. "Chat test"
    // has no state, so it is listed when the scene "DevChat" exists. An entry with none of the
    // three is left out.
    if (screen.State != app::States::None) {
      present = HasScreen(container, screen.State);
    } else if (!screen.Scene.empty()) {
      present = engine::Scenes().Exists(screen.Scene);
    } else {
      present = !screen.Overlay.empty() && overlay.Exists();
    }
    if (present) screens.push_back({std::string(screen.Name), screen.State, overlay, std::string(screen.Scene)});
  }
  return screens;
}

void Install(Container& container, const app::InstallPlaces& places) {
  const auto platform = container.Get<Shared<platform::PlatformServices>>();
  container.Bind<PersistentCounter>(platform->DataFolder).As<PersistentCounter, IDisposable>();
  container.Bind<RequestBreaker>(app::Host::Current().ForkRandom());
  container.Bind<DeveloperTools>(ScreensOfThisBuild(container), places.StaticCanvas, places.Gui)
      .As<DeveloperTools, backend::IRequestWatch, IInitializable>()
      .NonLazy();
  container.Bind<TestingPanels>(places.StaticCanvas).As<IInitializable>().NonLazy();
}

}  // namespace

CORVANE_INSTALLER(DevTools, Install);

}  // namespace corvane::devtools
