#include "running_game.h"

#include "core/container.h"
#include "engine/scene/context.h"
#include "game/app/base_view.h"
#include "game/app/views/scene_view_controller.h"
#include "platform/backend/backend_link.h"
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

RunningGame::RunningGame() : _game(_clock, {.Platform = {.DataFolder = _folder.Path()}, .Headless = true}) {
  _game.StartGame();
  RunOperation("prepare", {{"state", "past-tutorial"}});
}

void RunningGame::RunFrame() {
  _clock.Advance(FrameSeconds);
  GetEngine().RunFrame();
}

void RunningGame::RunUntil(const std::function<bool()>& condition) {
  for (const double end = _clock.Seconds() + MostGameSeconds; !condition(); RunFrame()) {
    if (_clock.Seconds() > end) throw std::runtime_error("The game did not get there in time");
  }
}

void RunningGame::RunUntilLounge() {
  RunUntil(&IsInLounge);
}

JsonObject RunningGame::RunOperation(const std::string& name, JsonObject arguments) {
  const platform::BackendAnswer answer = _game.ConnectBackend()->RunOperation(
      name, std::move(arguments), _game.Platform().DeviceId, _game.Platform().Link().UserId());
  if (answer.Errors) throw std::runtime_error(WriteJson(*answer.Errors));
  return answer.ScriptData.value_or(JsonObject());
}

}  // namespace corvane::bench
