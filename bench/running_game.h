#pragma once

#include <functional>

#include "core/json.h"
#include "launch/application.h"
#include "platform/folders.h"

namespace corvane::bench {

/// The whole game, headless and on a simulated clock, started with an account that is past the tutorial.
class RunningGame {
 public:
  RunningGame();

  engine::Engine& GetEngine() { return _game.GetEngine(); }
  void RunFrame();
  /// Throws after a minute of the game's time.
  void RunUntil(const std::function<bool()>& condition);
  void RunUntilLounge();
  /// Gives the answer's data.
  JsonObject RunOperation(const std::string& name, JsonObject arguments);

 private:
  platform::TemporaryFolder _folder;
  SimulatedClock _clock;
  launch::Application _game;
};

}  // namespace corvane::bench
