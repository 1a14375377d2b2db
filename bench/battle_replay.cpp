#include <algorithm>
#include <chrono>

#include "core/codec.h"
#include "core/container.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/context.h"
#include "figures.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "running_game.h"

namespace corvane::bench {
namespace {

constexpr int FramesPerPicture = 15;

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

}  // namespace

// A whole battle of six against six with the strongest special attacks, at 1280x720.
CORVANE_FIGURES(BattleReplay) {
  RunningGame game;
  game.RunUntilLounge();
  const JsonObject staged =
      game.RunOperation("stage-battle", {{"attackers", "blue-3"}, {"defenders", "red-3"}, {"seed", 1}});
  Container& services = *engine::ProjectContext::Current();
  services.Resolve<battle::IBattleController>()->LoadBattleByReservationId(
      FromJson<battle::BattleData>(staged.at("battle")).BattleID);
  const Ref<battle::IBattlePlaybackController> playback = services.Resolve<battle::IBattlePlaybackController>();
  game.RunUntil([&] { return playback->HasStarted(); });

  auto& renderer = engine::GetSystem<engine::RenderSystem>();
  std::vector<double> processor;
  std::vector<double> whole;
  int drawCalls = 0;
  for (int frame = 0; playback->HasStarted(); ++frame) {
    const double logic = ThreadMilliseconds([&] { game.RunFrame(); });
    processor.push_back(logic + ThreadMilliseconds([&] { renderer.Rehearse(); }));
    if (frame % FramesPerPicture != 0) continue;

    const auto start = std::chrono::steady_clock::now();
    game.GetEngine().Draw();
    renderer.GetFrameRenderer().Finish();
    whole.push_back(logic +
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    drawCalls = std::max(drawCalls, renderer.Statistics().DrawCalls);
  }

  Report("battle.draw_calls", drawCalls, "", 150);
  Report("battle.processor_p99", Percentile(processor, 0.99), "ms", 4);
  Report("battle.software_frame", Percentile(whole, 0.5), "ms", 50);
}

}  // namespace corvane::bench
