#include "core/signal_bus.h"
#include "engine/scene/component_type.h"
#include "engine/scene/context.h"
#include "engine/scene/engine.h"
#include "game/app/host.h"
#include "game/app/installers.h"
#include "game/app/version_information.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

/// The composition root, in the static scene: binds what every area relies on, then runs the areas' installers.
class KelmarInstaller final : public engine::Installer {
 public:
  static void Describe(Fields<KelmarInstaller>& f) {
    f("gui", &KelmarInstaller::_gui).Required();
    f("staticCanvas", &KelmarInstaller::_staticCanvas).Required();
    f("popups", &KelmarInstaller::_popups).Required();
  }

  void InstallBindings(Container& container) override {
    container.Bind<SignalBus>();
    container.BindValue(BorrowPlatform());
    container.BindValue(Share(VersionInformation::Load()));

    const InstallPlaces places{Node(), _gui, _staticCanvas, _popups};
    for (const InstallFunction install : RegisteredInstallers()) install(container, places);
  }

 private:
  /// The program owns the platform's services, and they outlive every container.
  static Shared<platform::PlatformServices> BorrowPlatform() {
    return Shared<platform::PlatformServices>({std::shared_ptr<void>(), &Host::Current().Platform()});
  }

  void Awake() override {
    engine::Engine::Current().Paused += {this, [] { Host::Current().Platform().Telemetry.RemoteSettings->Refresh(); }};
  }

  Ref<engine::SceneObject> _gui;
  Ref<engine::SceneObject> _staticCanvas;
  Ref<engine::SceneObject> _popups;
};

}  // namespace

CORVANE_COMPONENT(KelmarInstaller);

}  // namespace corvane::app
