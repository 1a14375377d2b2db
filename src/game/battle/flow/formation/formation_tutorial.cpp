/*
 * Guides the formation screen while the tutorial runs and limits what the pointer may do in the
 * first formation. Construct installs the pointer's callbacks, Prepare resets the state for a
 * squad, and ProcessFTUE then compares the number of placed units with the goal of the current
 * step. Reaching the goal blocks dragging, marks the layout as saved and reports the placement to
 * the tutorial.
 */
#include "game/battle/flow/formation/formation_tutorial.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "game/battle/flow/formation/formation_panel_unit.h"
#include "game/battle/flow/formation/formation_side_panel.h"
#include "game/battle/flow/formation/tile.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/tutorial/widgets/i_tutorial_animation_trigger_selector.h"

namespace corvane::battle {
namespace {

using tutorial::ETutorialState;
using tutorial::TutorialHooks;

// A 4:3 screen, at about 1.33, falls below this; a 16:9 one, at about 1.78, does not.
constexpr float NarrowAspect = 1.4f;
constexpr int FirstSquadSize = 4;
constexpr int LaterSquadSize = 2;
/// The first formation starts with two units placed; these are the tiles of the other two.
constexpr int PlacedAtFirst = 2;
// Indexed by the placed count less PlacedAtFirst: the third unit belongs in column 0, the fourth
// in column 1.
constexpr std::array<guards::Location, 2> LessonTiles{{{.Row = 1, .Column = 0}, {.Row = 1, .Column = 1}}};

bool IsQuestStep(ETutorialState state) {
  return state == ETutorialState::OutcomeQuest || state == ETutorialState::HomeQuests;
}

}  // namespace

CORVANE_COMPONENT(FormationTutorial);

void FormationTutorial::Describe(Fields<FormationTutorial>& f) {
  f("pointer", &FormationTutorial::_pointer).Required();
  f("sidePanel", &FormationTutorial::_sidePanel).Required();
  f("finger", &FormationTutorial::_finger);
  f("tutorialBattleButton", &FormationTutorial::_tutorialBattleButton);
  f("tutorialAnimation", &FormationTutorial::_tutorialAnimation);
  f.Operation("TutorialActivateUnitDrag", &FormationTutorial::TutorialActivateUnitDrag);
}

void FormationTutorial::Construct() {
  if (_tutorialAnimation) {
    if (const auto selector = _tutorialAnimation->GetComponent<tutorial::ITutorialAnimationTriggerSelector>()) {
      OnAnimationTrigger +=
          {this, [selector](const std::string& key, bool value) { selector->ChangeTrigger(key, value); }};
    }
  }
  // Installed whether or not a tutorial runs; outside the first formation both callbacks allow
  // everything.
  _pointer->MayCarry = {this, &FormationTutorial::MayCarry};
  _pointer->MayDrop = {this, &FormationTutorial::MayDrop};
}

bool FormationTutorial::IsRunning() const {
  return _tutorial->TutorialIsInProgress();
}

bool FormationTutorial::IsFirstFormation() const {
  return IsRunning() && _tutorial->TutorialState() == ETutorialState::Formation;
}

void FormationTutorial::Prepare(Shared<guards::Squad> squad) {
  _squad = std::move(squad);
  // A running tutorial starts with dragging blocked until TutorialActivateUnitDrag lifts it.
  _blockDragging = IsRunning();
  _hasReportedPlacement = false;
  _isComplete = false;
  if (_tutorialBattleButton)
    _tutorialBattleButton->SetActive(IsRunning() && !IsFirstFormation() && !IsQuestStep(_tutorial->TutorialState()));
  if (IsRunning()) SetTriggers(PlacedAtFirst);
}

void FormationTutorial::TutorialActivateUnitDrag(bool enableDrag) {
  if (IsRunning()) _blockDragging = !enableDrag;
}

void FormationTutorial::ProcessFTUE() {
  if (!IsRunning()) return ShowFinger(false);
  // Nothing is judged until the finger has become active, after which the wait is over.
  if (_waitsForFinger && _finger && !_finger->ActiveSelf()) return;
  _waitsForFinger = false;
  // A carried unit does not count as placed, so a count taken now could make a finished step look
  // unfinished.
  if (_pointer->IsDragging()) return;

  const int placed = _sidePanel->PlacedUnitsCount();
  SetTriggers(placed);
  _isComplete = placed >= (IsFirstFormation() ? FirstSquadSize : LaterSquadSize);
  // Once the placement has been reported the finger stays hidden, even if a unit is taken off
  // again.
  ShowFinger(!_isComplete && !_hasReportedPlacement);

  // The first formation reports once. A later one reports again for as long as the tutorial waits
  // for this hook.
  const bool isAwaited = !IsFirstFormation() && _tutorial->WaitingForHook() == TutorialHooks::Unit_Placed;
  if (!_isComplete || (_hasReportedPlacement && !isAwaited)) return;
  _hasReportedPlacement = _blockDragging = true;
  // Comes before the signal, so its receivers find the layout already marked as saved.
  _sidePanel->Rules().MarkSaved();
  _signalBus->Fire(tutorial::TutorialSignal{TutorialHooks::Unit_Placed, false});
}

void FormationTutorial::SetTriggers(int placed) {
  const Ref<engine::Camera> camera = engine::Camera::Main();
  OnAnimationTrigger("4x3", camera && camera->Aspect() <= NarrowAspect);
  OnAnimationTrigger("QuestUnit", IsQuestStep(_tutorial->TutorialState()));
  // On with exactly two units placed and off again at three. Other formations leave this trigger
  // untouched.
  if (IsFirstFormation()) OnAnimationTrigger("SecondUnit", placed == PlacedAtFirst);
}

void FormationTutorial::ShowFinger(bool show) {
  if (_finger) _finger->SetActive(show);
}

bool FormationTutorial::MayCarry(const FormationPointer::Hits& pressed) const {
  if (!IsFirstFormation()) return true;
  const int placed = _sidePanel->PlacedUnitsCount();
  // The placed count picks the next unit: with two placed only unit 2 of the squad may be carried,
  // with three only unit 3. It must be taken by its card, so guards already on the grid stay put.
  return pressed.Card && placed >= PlacedAtFirst && placed < FirstSquadSize &&
         pressed.Card->Unit() == guards::Squad::GetUnit(_squad, placed);
}

bool FormationTutorial::MayDrop(const Tile& tile) const {
  // The carried unit is not counted, so the count is still 2 or 3 here and the index 0 or 1.
  // MayCarry keeps it in that range; at() would throw outside it.
  return !IsFirstFormation() || tile.GetLocation() == LessonTiles.at(_sidePanel->PlacedUnitsCount() - PlacedAtFirst);
}

}  // namespace corvane::battle
