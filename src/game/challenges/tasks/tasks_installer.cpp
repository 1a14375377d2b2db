/*
 * Registers the mission controller, the dailies view and the auto-complete popup with the
 * container.
 */
#include "game/app/installers.h"
#include "game/challenges/tasks/dailies_auto_complete_confirmation_popup.h"
#include "game/challenges/tasks/mission_controller.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::challenges {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  // The badges ask for IMissionController, so the controller has to be bound under that interface.
  container.Bind<MissionController>().As<IMissionController>();
  app::BindLocalView(container, app::States::Dailies, "tasks/dailies_view");
  ui::BindPopup<DailiesAutoCompleteConfirmationPopup>(container, "tasks/auto_complete_popup");
}

}  // namespace

CORVANE_INSTALLER(Missions, Install);

}  // namespace corvane::challenges
