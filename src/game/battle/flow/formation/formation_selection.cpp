/*
 * Keeps at most one inspected unit for each side and moves panel, marker and highlight along with
 * it. Selecting a unit first undoes the previous selection of the same side and leaves the other
 * side alone; hiding the panels undoes both.
 */
#include "game/battle/flow/formation/formation_selection.h"

#include "engine/scene/component_type.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/formation_unit_information_panel.h"
#include "game/battle/flow/formation/tile.h"
#include "game/battle/playback/battle_guard_click_receiver.h"
#include "game/battle/playback/unit_selected_indicator.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/header_values.h"

namespace corvane::battle {

CORVANE_COMPONENT(FormationSelection);

void FormationSelection::Describe(Fields<FormationSelection>& f) {
  f("playerInfo", &FormationSelection::_playerPanel).Required();
  f("enemyInfo", &FormationSelection::_enemyPanel).Required();
  f("attackerMarker", &FormationSelection::_attackerMarker).Required();
  f("defenderMarker", &FormationSelection::_defenderMarker).Required();
}

void FormationSelection::HandleAttackerSelected(const Ref<FormationPanelUnit>& card) {
  // The tutorial shows no unit's information.
  if (!FormationUnitInformationPanel::IsAllowed(*_tutorial)) return _attackerMarker->SetTarget({});
  // Also clears the marker, so a unit that is not on the grid is left without one.
  UnselectAttacker();
  _savedAttacker = card;
  _playerPanel->Populate(card->Unit());
  card->SetSelected(true);
  if (card->IsPlaced()) _attackerMarker->SetTarget(card->Guard()->Overhead);
}

void FormationSelection::HandleDefenderSelected(const Ref<BattleGuardClickReceiver>& receiver) {
  // Has to precede the new highlight: when the same unit is selected twice, undoing afterwards
  // would remove the highlight just set.
  UnselectDefender();
  // The tutorial shows no panel in the header's place.
  if (FormationUnitInformationPanel::IsAllowed(*_tutorial))
    _bus->Fire(ui::HeaderValues{.HideHeader = true, .Temporary = true});
  _savedDefender = receiver;
  _enemyPanel->Populate(receiver->Unit);
  // The highlight is added to Invalid, the state that UnselectDefender writes back alone.
  receiver->Tile->ChangeState(Tile::Invalid | Tile::Highlight);
  _defenderMarker->SetTarget(receiver->Guard->Overhead);
}

// May be called with nothing selected; the signal is fired even then.
void FormationSelection::HideUnitInformationPanels() {
  // The screen's own header comes back; one that the screen has hidden itself, as when a battle begins, stays hidden.
  _bus->Fire(ui::HeaderRestoreSignal{});
  _playerPanel->Hide();
  _enemyPanel->Hide();
  UnselectAttacker();
  UnselectDefender();
}

void FormationSelection::UnselectAttacker() {
  // The field is emptied before the card is told, and an empty one is skipped, so repeated calls
  // do no harm.
  if (const auto card = std::exchange(_savedAttacker, {})) card->SetSelected(false);
  _attackerMarker->SetTarget({});
}

void FormationSelection::UnselectDefender() {
  if (const auto receiver = std::exchange(_savedDefender, {})) receiver->Tile->ChangeState(Tile::Invalid);
  _defenderMarker->SetTarget({});
}

}  // namespace corvane::battle
