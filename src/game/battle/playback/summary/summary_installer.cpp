/*
 * Binds the "battle/summary_entry" template to the factory with which BattleSummaryPopup::Show
 * makes its rows.
 */
#include "core/container.h"
#include "engine/scene/bindings.h"
#include "game/app/installers.h"
#include "game/battle/playback/summary/battle_summary_entry.h"

namespace corvane::battle {
namespace {

void Install(Container& container, const app::InstallPlaces&) {
  engine::BindTemplateFactory<BattleSummaryEntry::Factory>(container, "battle/summary_entry");
}

}  // namespace

CORVANE_INSTALLER(Playback, Install);

}  // namespace corvane::battle
