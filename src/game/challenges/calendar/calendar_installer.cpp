/*
 * Binds the calendar's controller under both its own interface and the lounge popup's, marked
 * NonLazy, and ties the Calendar state to its view.
 */
#include "core/container.h"
#include "game/app/installers.h"
#include "game/challenges/calendar/calendar_controller.h"
#include "platform/platform_services.h"

namespace corvane::challenges {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  container.Bind<CalendarController>().As<ICalendarController, app::ILoungePopup>().NonLazy();
  app::BindLocalView(container, app::States::Calendar, "calendar/calendar_view");
}

}  // namespace

CORVANE_INSTALLER(Calendar, Install);

}  // namespace corvane::challenges
