/*
 * Binds the salary service, its controller, the freeze popup and the salary screen into the
 * container, and registers that step as the Salary installer.
 */
#include "core/container.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/installers.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/salary/freeze_salary_popup.h"
#include "game/economy/salary/salary_controller.h"
#include "game/economy/salary/salary_service.h"
#include "game/ui/popups/popup_manager.h"

namespace corvane::economy {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  // The freeze popup and the controller need the concrete class, for clip spans and prices that
  // they read from it directly.
  container.Bind<SalaryService>().As<SalaryService, ISalaryService>();
  // The constructor subscribes to unlock and logout signals, so the controller has to exist before
  // a screen first asks for it.
  container.Bind<SalaryController>().As<ISalaryController>().NonLazy();
  ui::BindPopup<FreezeSalaryPopup>(container, "salary/freeze_popup");
  app::BindLocalView(container, app::States::Salary, "salary/salary_view");
}

}  // namespace

CORVANE_INSTALLER(Salary, Install);

}  // namespace corvane::economy
