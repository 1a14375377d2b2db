#include <chrono>

#include "figures.h"
#include "running_game.h"

namespace corvane::bench {

// Real time against a simulated clock: the game's own timed waits cost nothing, and the workers' time counts.
CORVANE_FIGURES(StartUp) {
  const auto start = std::chrono::steady_clock::now();
  const auto milliseconds = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };

  RunningGame game;
  // Without a frame of logic: on this clock it would wait for the workers, which a real first frame does not.
  game.GetEngine().Draw();
  Report("start.first_frame", milliseconds(), "ms", 500);

  game.RunUntilLounge();
  game.GetEngine().Draw();
  Report("start.to_lounge", milliseconds(), "ms", 1000);
}

}  // namespace corvane::bench
