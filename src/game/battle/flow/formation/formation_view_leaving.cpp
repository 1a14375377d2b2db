// The ways out of the formation screen: into the battle, or back.
#include "engine/audio/audio_clip.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/app/i_view_controller.h"
#include "game/battle/flow/formation/formation_grid.h"
#include "game/battle/flow/formation/formation_selection.h"
#include "game/battle/flow/formation/formation_side_panel.h"
#include "game/battle/flow/formation/formation_tutorial.h"
#include "game/battle/flow/formation/formation_view.h"
#include "game/battle/flow/i_formation_controller.h"
#include "game/guards/i_squad_controller.h"
#include "game/ui/header_values.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::battle {
namespace {

using app::States;
using ui::ButtonTextId;
using ui::NoticeButtonData;
using ui::NoticePopupSignal;

constexpr float FadeOutSeconds = 0.3f;

// Kinds not named here, the empty one included, lead to the lounge.
States OriginOf(std::string_view kind) {
  if (kind == FormationKind::Quest) return States::QuestLines;
  if (kind == FormationKind::Challenge || kind == FormationKind::CalendarChallenge) return States::Challenges;
  return kind == FormationKind::Arena ? States::Arena : States::Lounge;
}

}  // namespace

// A reservation with an empty ID counts as none. This is what separates a battle to be fought from
// merely arranging the squad.
bool FormationView::HasReservation() const {
  const Shared<ReservationData> reservation = _battles->BattleReservationData();
  return reservation && !reservation->ReservationID.empty();
}

Async<> FormationView::OnBattleButtonClick() {
  // Tests and sets the flag in one step, so a second tap ends here. The flag also stops Update and
  // makes OnSquadChanged ignore changes while the battle starts.
  if (std::exchange(_isBattleInitiated, true)) co_return;
  // Joins the current visit without renewing it, so leaving the screen also ends this wait.
  co_await CancelWith(_visit.Token());
  Bus().Fire(ui::HeaderValues{.HideHeader = true});
  ViewGroup().SetInteractable(false);
  FadeOutFormationUI();

  if (co_await _formation->StartBattle(_currentSquad)) {
    MovePlayerGuardsToTiles();
  } else {
    // Cleared because no battle has begun. The header returns, and the forced step leaves a screen
    // that has already faded out.
    _isBattleInitiated = false;
    Bus().Fire(ui::HeaderValues{});
    StepBack(true);
  }
}

// Unlike a refused battle, a refused quick battle keeps the player on this screen: the cameras
// return, the interface fades in again and accepts input.
Async<> FormationView::SubmitBattleSquadForSimulation() {
  co_await CancelWith(_visit.Token());
  Bus().Fire(ui::HeaderValues{.HideHeader = true});
  // While the screen builds, the battlefield may not have given it its grid yet.
  if (_grid) _grid->ShowVirtualCameras(false);
  FadeOutFormationUI();
  ViewGroup().SetInteractable(false);
  // Once it is asked for, the quick battle goes on to its outcome by itself.
  if (co_await _formation->StartSimBattle(_currentSquad)) co_return;
  Bus().Fire(HeaderValue);
  if (_grid) _grid->ShowVirtualCameras(true);
  FadeInFormationUI();
  ViewGroup().SetInteractable(true);
}

void FormationView::MovePlayerGuardsToTiles() {
  // Set here as well, because the tutorial's own button calls this without going through
  // OnBattleButtonClick.
  _isBattleInitiated = true;
  _sidePanel->HandOverGuards();
}

// Works without a grid too, since a quick battle can be asked for while the screen is still
// building.
void FormationView::FadeOutFormationUI(Callback<void()> onFaded) {
  _selection->HideUnitInformationPanels();
  if (_grid) {
    _grid->ShowVirtualCameras(false);
    _grid->SetFormationVisuals(false);
  }
  FadeOut(std::move(onFaded), FadeOutSeconds, true);
}

void FormationView::SetDefensiveSquad() {
  // The token is taken when the squad is submitted. If the screen has been left or reloaded by the
  // time the answer comes, the token is cancelled and the new visit's changes are not marked as
  // saved.
  const auto onStored = [this, visit = _visit.Token()](bool stored) {
    if (stored && !visit.IsCancelled()) _sidePanel->Rules().MarkSaved();
  };
  _squads->SubmitBattleSquad(_currentSquad, {this, onStored});
}

void FormationView::StepBack(bool force) {
  Bus().Fire(app::ChangeViewSignal{.State = OriginOf(_typeOfFormation), .Force = force});
}

bool FormationView::WaitForVerification() const {
  // Leaving needs a decision while there are unsaved changes, a reservation or an unfinished load,
  // unless the outcome popup has already allowed it.
  return !_allowChangeWithoutPopup && (_sidePanel->Rules().IsModified() || HasReservation() || !IsLoadingCompleted);
}

void FormationView::ShowVerification(Callback<void(bool)> changeState) {
  // The header's back button has dropped this screen's step already.
  ShowHeaderStep();
  // The tutorial refuses to leave, without a popup.
  if (_tutorial->IsRunning()) return changeState(false);
  if (!HasReservation()) return AskToSave(std::move(changeState));

  const auto canFight = [](const Shared<guards::Unit>& unit) { return unit && unit->IsFullyEquipped(); };
  // A single fully equipped unit is enough to make the player confirm the retreat. With none, the
  // battle is cancelled and the screen is left without a question.
  if (std::ranges::any_of(_squads->Squad()->Units, canFight)) return AskToRetreat(std::move(changeState));
  _battles->CancelBattle();
  changeState(true);
}

void FormationView::AskToSave(Callback<void(bool)> changeState) {
  Bus().Fire(NoticePopupSignal::TwoButtons(
      {}, "Notices/saveConfirm",
      NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Yes, {this, &FormationView::SetDefensiveSquad}),
      NoticeButtonData::NegativeWithCrossSetup(ButtonTextId::No, {this, [changeState] { changeState(true); }})));
}

void FormationView::AskToRetreat(Callback<void(bool)> changeState) {
  auto confirm =
      NoticeButtonData::PositiveWithTickSetup(ButtonTextId::Confirm, {this, [changeState] { changeState(true); }});
  confirm.OverrideAudio = engine::AudioClip::Named("retreat");
  // Cancel is given no callback, so changeState is not called and the player stays.
  Bus().Fire(NoticePopupSignal::TwoButtons("Interface/Teams/app_confirmation", "Notices/retreateConfirm",
                                           NoticeButtonData::NegativeWithCrossSetup(ButtonTextId::Cancel), confirm));
}

void FormationView::OnDispose() {
  // Ends whatever still hangs on this visit: a build, a battle start, or the answer to a save.
  _visit.Renew();
  _swing.Stop();
  _isOn = false;
  _selection->HideUnitInformationPanels();
  _sidePanel->Clear();
  if (_grid) {
    _grid->ShowVirtualCameras(false);
    _grid->SetFormationVisuals(false);
    _grid->CleanUpGrid();
  }
  // On the way into the battle, the battlefield, the reservation and the music are left as they
  // are; the rest applies to the other ways out.
  if (_views->CurrentState() == States::Battle) return;

  // The battlefield is about to go, and the reservation is abandoned: its countdown must not end on another screen.
  _formation->CacheAllActiveGuards();
  // Skipped once the outcome popup has been signalled.
  if (!_allowChangeWithoutPopup) _battles->UnloadBattle();
  PlayMusic(app::Music::Menus);
}

}  // namespace corvane::battle
