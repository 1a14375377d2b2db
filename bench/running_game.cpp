/*
 * Drives a whole headless game on a simulated clock for the benchmarks. The constructor starts the
 * game and prepares an account at the backend; after that, the clock moves only in RunFrame, by
 * one frame at a time. The waits for a screen or a battle go through RunUntil, which runs frames
 * until a condition holds or a minute of game time is over. RunOperation sends the backend the
 * requests that prepare accounts and stage battles, and those of callers.
 */
#include "running_game.h"

#include <limits>

#include "core/codec.h"
#include "core/container.h"
#include "core/time.h"
#include "engine/scene/context.h"
#include "game/app/base_view.h"
#include "game/app/views/scene_view_controller.h"
#include "game/app/welcome_message.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/challenges/calendar/calendar_viewed_date.h"
#include "platform/backend/backend_link.h"
#include "server/server.h"

namespace corvane::bench {
namespace {

constexpr double FrameSeconds = 1.0 / engine::Engine::DefaultFrameRate;
constexpr double MostGameSeconds = 60;

}  // namespace

bool IsShowing(app::States state) {
  const Ref<Container> services = engine::ProjectContext::Current();
  // Without a project context there is no controller to ask, and no screen counts as showing.
  const Ref<app::BaseView> view = services ? services->Resolve<app::SceneViewController>()->CurrentView() : nullptr;
  return view && view->State == state && !view->IsTransitioning;
}

RunningGame::RunningGame(const std::string& state)
    : _game(_clock, {.Platform = {.DataFolder = _folder.Path()}, .Headless = true}) {
  _game.StartGame();
  const JsonObject account = RunOperation("prepare", {{"state", state}});
  // A device with an account has been welcomed already, and has shown today's calendar: what is measured is the
  // screens themselves, not a notice that stays open over each of them.
  platform::Preferences& preferences = _game.Platform().Preferences;
  preferences.SetInt(app::WelcomeMessage::ShownVersionKey, std::numeric_limits<int>::max());
  // The key is made from the player's ID, which comes with the answer to the prepare operation, so
  // the account must be prepared first.
  preferences.SetString(challenges::CalendarViewedDateKey(account.at("playerID").as_string()),
                        challenges::CalendarViewedDate(Time::Now()));
}

void RunningGame::RunFrame() {
  // The clock moves before the engine runs, so that the frame already sees the new time.
  _clock.Advance(FrameSeconds);
  GetEngine().RunFrame();
}

void RunningGame::RunUntil(const std::function<bool()>& condition, const std::function<void()>& frame) {
  // The condition is tested before each frame, so one that holds already costs no frame. The limit
  // is read from the simulated clock: a frame function of the caller's has to call RunFrame, or
  // the time stands still and the limit never comes.
  for (const double end = _clock.Seconds() + MostGameSeconds; !condition(); frame ? frame() : RunFrame()) {
    if (_clock.Seconds() > end) throw std::runtime_error("The game did not get there in time");
  }
}

void RunningGame::RunUntilLounge() {
  RunUntil([] { return IsShowing(app::States::Lounge); });
}

void RunningGame::ShowScreen(const app::ChangeViewSignal& screen, const std::function<void()>& frame) {
  engine::ProjectContext::Current()->Resolve<app::SceneViewController>()->ChangeView(screen);
  RunUntil([&] { return IsShowing(screen.State); }, frame);
}

Ref<battle::IBattlePlaybackController> RunningGame::StartBattle(const std::string& attackers,
                                                                const std::string& defenders, int seed) {
  const JsonObject staged =
      RunOperation("stage-battle", {{"attackers", attackers}, {"defenders", defenders}, {"seed", seed}});
  Container& services = *engine::ProjectContext::Current();
  // The backend answers with the battle's record, and the client loads the battle by the BattleID
  // in it, passed as the reservation ID.
  services.Resolve<battle::IBattleController>()->LoadBattleByReservationId(
      FromJson<battle::BattleData>(staged.at("battle")).BattleID);
  const Ref<battle::IBattlePlaybackController> playback = services.Resolve<battle::IBattlePlaybackController>();
  RunUntil([&] { return playback->HasStarted(); });
  return playback;
}

JsonObject RunningGame::RunOperation(const std::string& name, JsonObject arguments) {
  const platform::BackendAnswer answer = _game.ConnectBackend()->RunOperation(
      name, std::move(arguments), _game.Platform().DeviceId, _game.Platform().Link().UserId());
  if (answer.Errors) throw std::runtime_error(WriteJson(*answer.Errors));
  // An answer without data becomes an empty object, while errors have left above as an exception
  // with their JSON as its text.
  return answer.ScriptData.value_or(JsonObject());
}

}  // namespace corvane::bench
