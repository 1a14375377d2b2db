/*
 * Registers the leaderboard controller, the factory for position rows, and the views of the Arena
 * and Top25 states, each with its own template. A new arena screen needs its state bound to a
 * template here as well.
 */
#include "core/container.h"
#include "engine/scene/bindings.h"
#include "game/app/installers.h"
#include "game/challenges/arena/leaderboard_controller.h"
#include "game/ui/molecules/arena_position_label.h"

namespace corvane::challenges {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<LeaderboardController>().As<ILeaderboardController>().NonLazy();
  engine::BindTemplateFactory<ui::ArenaPositionLabel::Factory>(container, "arena/position_row");
  app::BindLocalView(container, app::States::Arena, "arena/arena_view");
  app::BindLocalView(container, app::States::Top25, "arena/top25_view");
}

}  // namespace

CORVANE_INSTALLER(Arena, Install);

}  // namespace corvane::challenges
