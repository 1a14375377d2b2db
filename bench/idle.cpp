#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <sys/resource.h>

#include "core/container.h"
#include "core/waits.h"
#include "engine/scene/context.h"
#include "figures.h"
#include "game/app/base_view.h"
#include "game/app/views/scene_view_controller.h"
#include "launch/application.h"
#include "platform/backend/backend_link.h"
#include "platform/folders.h"
#include "running_game.h"
#include "server/server.h"

namespace corvane::bench {
namespace {

using app::States;

constexpr double SettleSeconds = 5;
constexpr double MeasuredSeconds = 5;
constexpr double LongestWaitSeconds = 60;

double ProcessSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Waits by the clock alone, so that the wait itself lets the frame loop rest.
Async<> WaitUntilShowing(States state) {
  for (double waited = 0; !IsShowing(state); waited += 0.25) {
    if (waited > LongestWaitSeconds) throw std::runtime_error("The game did not get to the screen in time");
    co_await DelayUnscaled(0.25);
  }
}

struct Measured {
  double Share = 0;
  std::string Error;
};

Routine Measure(States screen, bool fromLounge, std::shared_ptr<Measured> result) {
  try {
    if (fromLounge) {
      co_await WaitUntilShowing(States::Lounge);
      engine::ProjectContext::Current()->Resolve<app::SceneViewController>()->ChangeView({screen});
    }
    co_await WaitUntilShowing(screen);
    co_await DelayUnscaled(SettleSeconds);
    const double processor = ProcessSeconds();
    const auto start = std::chrono::steady_clock::now();
    co_await DelayUnscaled(MeasuredSeconds);
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result->Share = 100 * (ProcessSeconds() - processor) / real;
  } catch (const std::exception& error) {
    result->Error = error.what();
  }
  engine::Engine::Current().Quit();
}

/// The share of one core that the whole process takes, the driver's threads and the backend included, on the real
/// clock in a window of 1280x720, 5 s after the screen has settled.
double ProcessorShareAt(States screen, const std::string& state) {
  const SystemClock clock;
  const platform::TemporaryFolder folder;
  launch::Application game(clock, {.Platform = {.DataFolder = folder.Path()}});
  if (!state.empty()) {
    const platform::BackendAnswer answer = game.ConnectBackend()->RunOperation(
        "prepare", {{"state", state}}, game.Platform().DeviceId, game.Platform().Link().UserId());
    if (answer.Errors) throw std::runtime_error("The account could not be prepared");
  }
  game.StartGame();
  const auto result = std::make_shared<Measured>();
  Scheduler::Current().StartRoutine(Measure(screen, !state.empty(), result));
  game.GetEngine().Run();
  if (!result->Error.empty()) throw std::runtime_error(result->Error);
  return result->Share;
}

}  // namespace

// A screen on which nothing moves costs next to nothing: the frame loop rests until something happens.
CORVANE_FIGURES(Idle) {
  Report("idle.start_screen_processor", ProcessorShareAt(States::Login, ""), "%", 10);
  Report("idle.settings_processor", ProcessorShareAt(States::Settings, "past-tutorial"), "%", 10);
}

}  // namespace corvane::bench
