/*
 * Registers the guards area's loading service, template factories, dialog manager and two local
 * views with the container.
 */
#include "core/container.h"
#include "engine/scene/bindings.h"
#include "game/app/host.h"
#include "game/app/installers.h"
#include "game/data/localization/i_localization_controller.h"
#include "game/guards/dialog/dialog_manager.h"
#include "game/guards/guard_loading_service.h"
#include "game/guards/hangar/hangar_cell.h"
#include "game/guards/pilot/pilot_visual.h"
#include "game/items/i_game_item_service.h"

namespace corvane::guards {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  // Bound under its concrete type too, because the hangar controller and the arena platform inject
  // that class and not its interface.
  container.Bind<GuardLoadingService>()
      .As<GuardLoadingService, IGuardLoadingService, IInitializable, IDisposable>()
      .NonLazy();
  engine::BindTemplateFactory<HangarCell::Factory>(container, "hangar/cell");
  engine::BindTemplateFactory<PilotVisual::Factory>(container, "guards/pilot_visual");
  container
      .BindMethod<DialogManager>([](Container& from) {
        // The terms are read once, when the manager is made, so the localization controller must
        // be resolvable by then.
        const auto terms = from.Resolve<data::ILocalizationController>()->GetTermsList(DialogManager::Category);
        return MakeOwned<DialogManager>(terms, app::Host::Current().ForkRandom());
      })
      .NonLazy();
  app::BindLocalView(container, app::States::Lounge, "lounge/lounge_view");
  app::BindLocalView(container, app::States::Guard, "guards/guard_view");
}

}  // namespace

CORVANE_INSTALLER(Guards, Install);

}  // namespace corvane::guards
