/*
 * Binds the challenge controller to its interface and the Challenges state to its view; unlike the
 * calendar's controller, it is not marked NonLazy.
 */
#include "core/container.h"
#include "game/app/installers.h"
#include "game/challenges/calendar_challenges/challenge_controller.h"

namespace corvane::challenges {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<ChallengeController>().As<IChallengeController>();
  app::BindLocalView(container, app::States::Challenges, "challenges/challenges_view");
}

}  // namespace

CORVANE_INSTALLER(Challenges, Install);

}  // namespace corvane::challenges
