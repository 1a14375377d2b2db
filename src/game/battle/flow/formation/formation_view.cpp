/*
 * Loads the battlefield, fills it with the player's squad and the opponent, and then runs the
 * placement screen frame by frame. OnLoad resets the state of the last visit and starts Build,
 * which goes through scenes, grid, side panel and opponent in that order. FinishLoading then sets
 * _isOn, without which Update does nothing. From there Update passes input to the pointer and the
 * tutorial and derives the buttons from the side panel, while placement events refresh the
 * initiative order and the cached requirement verdict. Renewing _visit ends a build that is still
 * under way.
 */
#include "game/battle/flow/formation/formation_view.h"

#include "core/log.h"
#include "core/waits.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/i_view_controller.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/formation_initiative_panel.h"
#include "game/battle/flow/formation/formation_selection.h"
#include "game/battle/flow/formation/formation_side_panel.h"
#include "game/battle/flow/formation/formation_tutorial.h"
#include "game/battle/flow/formation/placement_camera_control.h"
#include "game/battle/flow/formation/unit_details_popup_signal.h"
#include "game/battle/flow/i_formation_controller.h"
#include "game/battle/flow/outcome_popup_signal.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/button_style.h"
#include "game/ui/controls/toggles.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/kelmar_button.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::battle {
namespace {

using engine::Tween;

constexpr Logger ViewLog("FormationView: ");
// Grid positions and the side panel are both set up with this ID, so the two must go on using the
// same one.
constexpr int MapId = 0;
constexpr float FadeInSeconds = 1;
constexpr float SwingSeconds = 0.5f;
constexpr float SwingPauseSeconds = 1;

/// The battlefield brings its own camera.
void SwitchOffOtherCameras(FormationGrid& grid) {
  // Main cameras of other scenes are switched off; the grid's own scene keeps all of its cameras.
  for (engine::Camera* camera : engine::Camera::InDrawingOrder()) {
    if (camera->IsMain && camera->Node().GetScene() != grid.Node().GetScene()) camera->SetEnabled(false);
  }
}

}  // namespace

CORVANE_COMPONENT(FormationView);

// Fields without Required may be absent, which is why the code tests _simButton and the three
// battle-button toggles before using them.
void FormationView::Describe(Fields<FormationView>& f) {
  f.Base<BaseView>();
  f("sidePanel", &FormationView::_sidePanel).Required();
  f("initiative", &FormationView::_initiative).Required();
  f("pointer", &FormationView::_pointer).Required();
  f("selection", &FormationView::_selection).Required();
  f("tutorial", &FormationView::_tutorial).Required();
  f("battle", &FormationView::_battleButton).Required();
  f("simButton", &FormationView::_simButton);
  f("battleButtonToggleFont", &FormationView::_battleButtonToggleFont);
  f("battleButtonToggleGraphic", &FormationView::_battleButtonToggleGraphic);
  f("battleButtonIconToggleColor", &FormationView::_battleButtonIconToggleColor);
  f("save", &FormationView::_saveButton).Required();
  f("requirements", &FormationView::_requirementsButton).Required();
  f("requirementLabel", &FormationView::_requirementLabel).Required();
  f("opponentControls", &FormationView::_opponentControls);
  f("overviewControls", &FormationView::_overviewControls).Required();
  f.Operation("StartBattle", &FormationView::OnBattleButtonClick);
  f.Operation("SetDefensiveSquad", &FormationView::SetDefensiveSquad);
  f.Operation("StepBack", &FormationView::StepBack);
  f.Operation("ToggleOverview", &FormationView::ToggleOverview);
  f.Operation("MoveOverview", &FormationView::MoveOverview);
  f.Operation("SwipeLeft", &FormationView::SwipeLeft);
}

void FormationView::Construct() {
  if (_simButton) _simButton->OnClick += {this, [this] { SubmitBattleSquadForSimulation().Forget(); }};

  _squads->OnSquadChanged += {this, &FormationView::OnSquadChanged};
  _sidePanel->OnPlacementChanged += {this, &FormationView::OnPlacementChanged};
  _pointer->OnClicked += {this, &FormationView::OnClicked};
  _pointer->OnCarryBegan += {_selection, &FormationSelection::HideUnitInformationPanels};
  // Once the outcome popup has been signalled, WaitForVerification no longer asks before leaving,
  // and OnDispose does not unload the battle itself. The next OnLoad clears the flag.
  Bus().Subscribe<OutcomePopupSignal>({this, [this] { _allowChangeWithoutPopup = true; }});
  // The hold is recomputed at once, so it does not wait for the next Update.
  Bus().Subscribe<UnitDetailsPopupStateSignal>({this, [this](const UnitDetailsPopupStateSignal& popup) {
                                                  _isPopupOver = popup.IsVisible;
                                                  HoldInput();
                                                }});
}

void FormationView::OnLoad(const app::ViewData& data) {
  // The pointer form of any_cast gives null for empty data or another type, and the kind becomes
  // "". OriginOf then leads back to the lounge.
  const auto* kind = std::any_cast<std::string>(&data);
  _typeOfFormation = kind ? *kind : "";
  _isBattleInitiated = _allowChangeWithoutPopup = false;
  // A details popup still open when the screen was left must not hold this visit's input.
  _blockDragMovementAnimation = _isPopupOver = false;
  // Forgotten before the build starts, so the last visit's opponent cannot reach the controls or
  // the initiative order.
  _enemySquad.reset();
  _pointer->Reset();
  _analytics->ReportNewFormationtoBattleSequence();
  _formation->CacheAllActiveGuards();
  SetSimButtonState(_sidePanel->PlacedUnitsCount() > 0 && _meetsReqs);
  Bus().Fire(ui::LoadingPanelSignal{true});
  // Not awaited: OnLoad returns while the build goes on behind the loading panel, which
  // FinishLoading takes down.
  Build().Forget();
}

Async<> FormationView::Build() {
  // Renewing ends a build left from an earlier load and ties this one to the new token, so two
  // builds do not fill the same grid.
  co_await CancelWith(_visit.Renew());
  // Left before its squads arrived, the screen loads no further: the battlefield goes with it.
  co_await CancelWith(Visit());
  co_await _formation->LoadScenesAndDoRandomStuff();
  // Fetched after the scenes are loaded, since the grid belongs to the battlefield. Everything
  // below in this method relies on it.
  _grid = FormationGrid::Instance();
  SwitchOffOtherCameras(*_grid);
  _grid->ShowVirtualCameras(true);
  _grid->SetFormationVisuals(true);
  _pointer->SlideCamera(_pointer->CurrentPercent());
  ActivateMode(FormationViewMode::Placement);

  Async<bool> filled = FillSidePanel();
  HandleDebugButtons();
  _isBattleInitiated = false;
  // A side panel that could not be filled counts as a failed opponent, so the opponent is not
  // asked for and both failures share one exit.
  OpponentPreview opponent{.Failed = !co_await std::move(filled)};
  if (!opponent.Failed) {
    // The first formation replaces the kind for the opponent alone; _typeOfFormation is unchanged
    // and still decides where StepBack leads.
    const std::string kind = _tutorial->IsFirstFormation() ? FormationKind::Tutorial : _typeOfFormation;
    opponent = co_await _battles->PopulateDefenderGrid(_grid, kind);
  }
  if (opponent.Failed) {
    // WaitForVerification treats an unfinished load as a reason to ask, so the load is marked as
    // over before stepping back. _isOn stays false and Update remains idle.
    IsLoadingCompleted = true;
    co_return StepBack(true);
  }
  // Set before FinishLoading, which reads it to show the opponent controls and to build the
  // initiative order.
  _enemySquad = opponent.Squad;
  _grid->ShowDefenderPositions();
  FinishLoading();
}

Async<bool> FormationView::FillSidePanel() {
  const Shared<GridInfo> info = _formation->GetGridInfo(MapId);
  if (!info) {
    ViewLog.Error("Info is null!!!");
    co_return false;
  }
  _grid->CalculatePositions(*info);
  // Outside the first formation the screen works on a clone, so placing units does not alter the
  // controller's own squad. SetDefensiveSquad or a battle start hands the clone on.
  _currentSquad = _tutorial->IsFirstFormation() ? _squads->TutorialSquad() : _squads->Squad()->Clone();
  _tutorial->Prepare(_currentSquad);
  co_await _sidePanel->Initialize(_currentSquad, _grid, MapId, _tutorial->IsFirstFormation());
  co_return true;
}

// Undoes FadeOutFormationUI after a refused quick battle. The running fade is cancelled first, or
// it would work against the new one.
void FormationView::FadeInFormationUI() {
  Tween::Cancel(Node());
  if (_grid) _grid->SetFormationVisuals(true);
  FadeIn({}, FadeInSeconds);
}

// Clearing the reference along with the node matters: later calls test _simButton, and a rebuild
// after a squad change passes here again.
void FormationView::HandleDebugButtons() {
  if (!_simButton) return;
  _simButton->Node().Destroy();
  _simButton = {};
}

void FormationView::FinishLoading() {
  _isOn = IsLoadingCompleted = true;
  for (const auto& control : _opponentControls) control->SetActive(_enemySquad.has_value());
  ShowRequirements();
  // Called by hand to compute _meetsReqs and the initiative order for the squad as loaded, before
  // the first Update reads the verdict.
  OnPlacementChanged();
  ShowHeaderStep();
  PlayMusic(app::Music::Formation);
  FadeIn({}, FadeInSeconds);
  Bus().Fire(ui::LoadingPanelSignal{false});
  Bus().Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Formation_Loaded, false});
}

void FormationView::OnSquadChanged(Shared<guards::Squad> squad) {
  // A change within the squad already shown does not reload: with index 2 on screen, an event for
  // 2 is ignored and one for 3 rebuilds.
  if (!_isOn || _isBattleInitiated || squad->Index == _currentSquad->Index) return;
  // Stops Update while the side panel is emptied and rebuilt; FinishLoading switches it on again.
  _isOn = false;
  _sidePanel->Clear();
  OnLoad(_typeOfFormation);
}

void FormationView::Update() {
  if (!_isOn || _isBattleInitiated) return;
  HoldInput();
  // A press that began before the screen was held is still followed to its end.
  _pointer->Process(!_blockDragMovementAnimation && !_tutorial->BlocksDragging());
  // While the details popup is over the screen, or once the tutorial's squad is complete, the buttons and the
  // tutorial wait as well.
  if (_blockDragMovementAnimation) return;
  // Runs after the pointer, so it sees the placement made in this same frame.
  _tutorial->ProcessFTUE();

  const bool isReady = !_pointer->IsDragging() && _sidePanel->PlacedUnitsCount() > 0;
  // The first battle is the recorded one, which has a button of its own.
  const bool tutorialReady = _tutorial->IsSquadComplete() && !_tutorial->IsFirstFormation();
  // In the tutorial the button appears in the very frame that completes the squad. From the next
  // frame on, the hold above ends Update early and the buttons keep the state set here.
  _battleButton->SetActive(_tutorial->IsRunning() ? tutorialReady : HasReservation());
  // A drag leaves the look as it is, so the button does not flicker while a guard is moved.
  if (const bool look = _sidePanel->PlacedUnitsCount() > 0 && _meetsReqs; look != _battleLook) {
    // _battleLook starts empty, and an empty optional differs from both true and false, so the
    // first pass applies the look either way.
    _battleLook = look;
    if (_battleButtonToggleFont) _battleButtonToggleFont->SetMaterial(look);
    if (_battleButtonToggleGraphic) _battleButtonToggleGraphic->SetGraphic(look);
    if (_battleButtonIconToggleColor) _battleButtonIconToggleColor->SetColor(look);
  }
  _battleButton->SetInteractable(isReady && _meetsReqs);
  SetSimButtonState(isReady && _meetsReqs);
  // Outside the tutorial, saving and fighting exclude each other: without a reservation the save
  // button shows, with one the battle button.
  _saveButton->SetActive(!_tutorial->IsRunning() && !HasReservation());
  _saveButton->SetInteractable(isReady && _sidePanel->Rules().IsModified());
  _requirementsButton->SetActive(_hasRequirements && !_selection->HasAttacker());
  HoldInput();
}

// Each hold ends with its own cause alone: closing the popup leaves a complete tutorial squad waiting for the
// tutorial's next step.
void FormationView::HoldInput() {
  _blockDragMovementAnimation = _isPopupOver || _tutorial->IsSquadComplete();
}

void FormationView::SetSimButtonState(bool interactable) {
  if (!_simButton) return;
  _simButton->SetActive(!_tutorial->IsRunning() && HasReservation());
  _simButton->SetInteractable(interactable);
}

void FormationView::OnPlacementChanged() {
  _initiative->PopulateBySpeed(_sidePanel->PlacedUnits(), _enemySquad).Forget();
  // Checked when the placement changes and kept, because Update reads the verdict on every active
  // frame.
  _meetsReqs = CheckChallengeRequirements();
  _requirementsButton->ChangeStyle(ui::ButtonStyle::Named(_meetsReqs ? "good" : "danger"));
}

// The order of the tests decides who gets the tap: a button, then a card, then another graphic,
// then a guard on the field. A tap that hits none of them closes the information panels.
void FormationView::OnClicked(const FormationPointer::Hits& hits) {
  if (hits.IsOverButton) return;
  if (hits.Card) return _selection->HandleAttackerSelected(hits.Card);
  // Over a panel, a tap is the panel's.
  if (hits.IsOverGraphic) return;
  if (hits.Attacker) {
    _selection->HandleAttackerSelected(hits.Attacker);
  } else if (hits.Defender) {
    _selection->HandleDefenderSelected(hits.Defender);
  } else {
    _selection->HideUnitInformationPanels();
  }
}

void FormationView::ShowRequirements() {
  std::string names;
  if (_typeOfFormation == FormationKind::CalendarChallenge && HasReservation()) {
    for (const std::set<int>& ids : _battles->BattleReservationData()->RestrictionData) {
      // The set is sorted, so a restriction that accepts items 7 and 12 is listed by the name of
      // item 7 alone. Empty sets add no line.
      if (!ids.empty()) names += _catalogue->GetItemName(*ids.begin()) + "\n";
    }
  }
  _hasRequirements = !names.empty();
  _requirementLabel->SetText(engine::Localize("Formation/requirements", {{"VALUE", names}}));
}

bool FormationView::CheckChallengeRequirements() const {
  const Shared<ReservationData> reservation = _battles->BattleReservationData();
  // An unset IsCalendarChallenge also differs from true, so it counts as no challenge. Without a
  // reservation or restrictions, any squad passes.
  if (!reservation || reservation->IsCalendarChallenge != true || reservation->RestrictionData.empty()) return true;
  Shared<quests::RestrictionData> notMet;
  return _formation->DoesSquadMeetReq(_sidePanel->PlacedUnits(), reservation->CalendarId.value_or(0), notMet);
}

void FormationView::ShowHeaderStep() {
  Bus().Fire(ui::HeaderBackstepSignal{"Formation/title", [] {}});
}

void FormationView::PlayMusic(int id) {
  _audio->ClearAudio(app::AudioKind::Background);
  _audio->PlayBackground(id);
}

// Needs _grid, so Build calls it after fetching the grid. The signal goes last, when the camera
// mode and the controls have already changed.
void FormationView::ActivateMode(FormationViewMode mode) {
  _mode = mode;
  mode == FormationViewMode::Overview ? _grid->ChangeToOverview() : _grid->ChangeToPlacement();
  _overviewControls->SetActive(mode == FormationViewMode::Overview);
  Bus().Fire(FormationViewModeChangedSignal{mode});
}

void FormationView::ToggleOverview() {
  ActivateMode(_mode == FormationViewMode::Overview ? FormationViewMode::Placement : FormationViewMode::Overview);
}

void FormationView::MoveOverview(int direction) {
  PlacementCameraControl& camera = _grid->Overview();
  camera.ChangeState(PlacementCameraControl::Mode::Rail);
  // The sign alone counts: -1 moves left, while 0 and 1 both move right.
  direction < 0 ? camera.MoveLeft() : camera.MoveRight();
}

void FormationView::SwipeLeft() {
  // While _swing holds a routine, further swipes are ignored, so two swings cannot pull the camera
  // at once.
  if (!_swing) _swing = StartRoutine(SwingToOpponent());
}

Routine FormationView::SwingToOpponent() {
  ActivateMode(FormationViewMode::Placement);
  const auto swing = [this](float from, float to) {
    return Tween::Value(_grid.Get(), from, to, SwingSeconds, &FormationGrid::SetCameraPosition);
  };
  co_await swing(_pointer->CurrentPercent(), 1);
  co_await Delay(SwingPauseSeconds);
  // The percent is read anew, so the camera returns to where the pointer stands now. From 0.3 it
  // goes to 1 in 0.5 s, waits 1 s and comes back in 0.5 s, 2 s in all.
  co_await swing(1, _pointer->CurrentPercent());
}

}  // namespace corvane::battle
