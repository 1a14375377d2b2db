/*
 * Plays one staged battle in a headless game frame by frame and holds two costs to budgets: the
 * processor time of each frame with its drawing rehearsed, and the time of the sampled frames that
 * are really drawn.
 */
#include <algorithm>
#include <chrono>

#include "engine/render/frame_renderer.h"
#include "engine/render/render_system.h"
#include "figures.h"
#include "running_game.h"

namespace corvane::bench {
namespace {

constexpr int FramesPerPicture = 15;

}  // namespace

// A whole battle of six against six with the strongest special attacks, at 1280x720.
CORVANE_FIGURES(BattleReplay) {
  RunningGame game;
  game.RunUntilLounge();
  const Ref<battle::IBattlePlaybackController> playback = game.StartBattle("blue-3", "red-3", 1);

  auto& renderer = engine::GetSystem<engine::RenderSystem>();
  std::vector<double> processor;
  std::vector<double> whole;
  int drawCalls = 0;
  // StartBattle returns once the replay has started, so frame 0 is measured and drawn, and neither
  // list of times stays empty, on which Percentile would throw.
  for (int frame = 0; playback->HasStarted(); ++frame) {
    const double logic = ThreadMilliseconds([&] { game.RunFrame(); });
    processor.push_back(logic + ThreadMilliseconds([&] { renderer.Rehearse(); }));
    if (frame % FramesPerPicture != 0) continue;

    const auto start = std::chrono::steady_clock::now();
    game.GetEngine().Draw();
    renderer.GetFrameRenderer().Finish();
    // The logic is not run again for the drawing, so its processor time is added to the real time
    // of Draw and Finish.
    whole.push_back(logic +
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    drawCalls = std::max(drawCalls, renderer.Statistics().DrawCalls);
  }

  Report("battle.draw_calls", drawCalls, "", 150);
  Report("battle.processor_p99", Percentile(processor, 0.99), "ms", 4);
  Report("battle.software_frame", Percentile(whole, 0.5), "ms", 50);
}

}  // namespace corvane::bench
