#include <chrono>

#include "core/container.h"
#include "engine/scene/context.h"
#include "figures.h"
#include "game/app/base_view.h"
#include "game/app/views/scene_view_controller.h"
#include "launch/application.h"
#include "platform/folders.h"
#include "server/server.h"

namespace corvane::bench {
namespace {

constexpr double FrameSeconds = 1.0 / engine::Engine::DefaultFrameRate;
constexpr double MostGameSeconds = 60;

bool IsInLounge() {
  const Ref<Container> services = engine::ProjectContext::Current();
  const Ref<app::BaseView> view = services ? services->Resolve<app::SceneViewController>()->CurrentView() : nullptr;
  return view && view->State == app::States::Lounge && !view->IsTransitioning;
}

}  // namespace

// Real time against a simulated clock: the game's own timed waits cost nothing, and the workers' time counts.
CORVANE_FIGURES(StartUp) {
  const platform::TemporaryFolder folder;
  SimulatedClock clock;
  const auto start = std::chrono::steady_clock::now();
  const auto milliseconds = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };

  launch::Application game(clock, {.Platform = {.DataFolder = folder.Path()}, .Headless = true});
  const auto runFrame = [&] {
    if (clock.Seconds() > MostGameSeconds) throw std::runtime_error("The game did not reach the lounge");
    clock.Advance(FrameSeconds);
    game.GetEngine().RunFrame();
  };
  game.StartGame();
  game.ConnectBackend()->RunOperation("prepare", {{"state", "past-tutorial"}}, game.Platform().DeviceId);
  // Without a frame of logic: on this clock it would wait for the workers, which a real first frame does not.
  game.GetEngine().Draw();
  Report("start.first_frame", milliseconds(), "ms", 500);

  while (!IsInLounge()) runFrame();
  game.GetEngine().Draw();
  Report("start.to_lounge", milliseconds(), "ms", 1000);
}

}  // namespace corvane::bench
