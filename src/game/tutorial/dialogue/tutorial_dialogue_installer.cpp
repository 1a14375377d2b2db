#include "engine/scene/bindings.h"
#include "game/app/installers.h"
#include "game/tutorial/dialogue/dialogue_popup.h"

namespace corvane::tutorial {
namespace {

void Install(Container& container, const app::InstallPlaces& places) {
  engine::BindTemplate<DialoguePopup>(container, "tutorial/dialogue_popup", places.StaticCanvas).NonLazy();
}

}  // namespace

// Made right after the quest lines, which lead their dialogues through it, so that it keeps its place among the
// static canvas's popups.
CORVANE_INSTALLER(Quests, Install);

}  // namespace corvane::tutorial
