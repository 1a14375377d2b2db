/*
 * Registers the Guards installer, which binds the template "guards/equipment/equipment_view" as a
 * local view of the hangar state.
 */
#include "core/container.h"
#include "game/app/installers.h"

namespace corvane::guards {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  app::BindLocalView(container, app::States::Hangar, "guards/equipment/equipment_view");
}

}  // namespace

CORVANE_INSTALLER(Guards, Install);

}  // namespace corvane::guards
