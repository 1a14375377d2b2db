#pragma once

#include <functional>

#include "core/json.h"
#include "game/app/view_signals.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "launch/application.h"
#include "platform/folders.h"

namespace corvane::bench {

/// Whether that screen shows, and has faded in.
bool IsShowing(app::States state);

/// The whole game, headless and on a simulated clock, started with an account that is past the tutorial, or in
/// another of the backend's named states.
class RunningGame {
 public:
  explicit RunningGame(const std::string& state = "past-tutorial");

  engine::Engine& GetEngine() { return _game.GetEngine(); }
  void RunFrame();
  /// Throws after a minute of the game's time. `frame` runs one frame, by default as RunFrame does.
  void RunUntil(const std::function<bool()>& condition, const std::function<void()>& frame = {});
  void RunUntilLounge();
  /// Gives the answer's data.
  JsonObject RunOperation(const std::string& name, JsonObject arguments);
  /// Has two squads of the sparring content fight, and runs until the replay has started.
  Ref<battle::IBattlePlaybackController> StartBattle(const std::string& attackers, const std::string& defenders,
                                                     int seed);
  /// Asks for the screen, and runs until it has loaded and faded in.
  void ShowScreen(const app::ChangeViewSignal& screen, const std::function<void()>& frame = {});

 private:
  platform::TemporaryFolder _folder;
  SimulatedClock _clock;
  launch::Application _game;
};

}  // namespace corvane::bench
