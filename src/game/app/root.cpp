/*
 * Brings the program up to the static scene, on one of two paths. The first run turns on crash
 * capture and initializes the asset catalogue; a run after a restart waits for the old scenes to
 * go instead. Both then load the listed sheets and the static scene. The flag `initialized`
 * chooses the path.
 */
#include "core/log.h"
#include "core/statics.h"
#include "core/waits.h"
#include "engine/assets/catalogue.h"
#include "engine/render/atlas.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "game/app/analytics/analytics_service_check.h"
#include "game/app/analytics/benchmark_controller.h"
#include "game/app/asset_version.h"
#include "game/app/host.h"
#include "game/app/restart_settling.h"
#include "game/app/scene_indices.h"
#include "platform/platform_services.h"

namespace corvane::app {
namespace {

constexpr int FrameRate = 30;
constexpr size_t CrashLogLines = 50;

// Has to outlive a restart, or the catalogue and the crash capture would be set up a second time.
Static<bool, Lifespan::UntilExit> initialized;

platform::PlatformServices& Platform() {
  return Host::Current().Platform();
}

std::filesystem::path DownloadFolder() {
  return Platform().DataFolder / "downloads";
}

/// The bootstrap scene's one component. It prepares the process and loads the static scene, at the launch and again
/// after every restart.
class Root final : public engine::Component {
 public:
  static void Describe(Fields<Root>& f) {
    f("assetVersion", &Root::_assetVersion);
    f("preloadSheets", &Root::_preloadSheets);
  }

 private:
  void OnEnable() override {
    BenchmarkController::StartWatch(BenchmarkController::Event_Keys::Track_Launch);
    // Comes before `Initialize`, which hands the same folder to the asset catalogue; files must
    // not be removed once that is using them.
    ClearOutdatedDownloads(Platform().Preferences, _assetVersion, DownloadFolder());
    engine::Engine::Current().SetTargetFrameRate(FrameRate);
    Log::Info("Starting the analytics service");
    CheckAnalyticsService(*Platform().Telemetry.Analytics);
    // Not awaited: `OnEnable` returns while the loading goes on over later frames.
    Initialize().Forget();
  }

  Async<> Initialize() {
    // The steps below have to reach their end even if this component is gone by then, or
    // `initialized` would stay false.
    co_await OutliveOwner();
    Log::Info("Initialize Root");
    if (*initialized) {
      co_await WaitForTheRestartToSettle();
    } else {
      Platform().Telemetry.Crashes->EnableCapture(CrashLogLines);
      Log::Info("Starting the asset catalogue");
      co_await engine::Assets().Initialize(Platform().Settings.AssetCatalogueUrl, DownloadFolder());
      Log::Info("The asset catalogue is ready");
    }
    co_await PreloadSheets();
    Log::Info("Loading Static");
    // The flag is set only after this load, so a start that fails earlier does not count as
    // initialized.
    co_await engine::Scenes().Load(SceneIndex::Static);
    *initialized = true;
  }

  /// Side by side on the workers, while the loading panel shows; templates would decode them one after another.
  Async<> PreloadSheets() const {
    std::vector<Async<std::shared_ptr<const engine::Atlas>>> loads;
    loads.reserve(_preloadSheets.size());
    // Every load is started before any is awaited, which is what lets them overlap.
    for (const std::string& sheet : _preloadSheets) loads.push_back(engine::Assets().Load<engine::Atlas>(sheet));
    co_await WhenAll(std::move(loads));
  }

  int _assetVersion = 2;
  std::vector<std::string> _preloadSheets;
};

}  // namespace

CORVANE_COMPONENT(Root);

}  // namespace corvane::app
