/*
 * Runs the battle screen around the playback controller, which owns the course of the battle.
 * OnLoad takes a battle record, resets cards, totals and controls, and hands the view to the
 * playback. From then on Update polls health and input, while bus signals bring rounds, speeds and
 * hits. Pausing has two steps: Escape or an interruption sets a flag, and Update opens the menu
 * and holds the playback once it has started. Close ends the session and can be called repeatedly,
 * since the active flag lets just the first call through.
 */
#include "game/battle/playback/screen/battle_view.h"

#include "core/time.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/engine.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/flow/formation/formation_initiative_panel.h"
#include "game/battle/flow/formation/formation_unit_information_panel.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/screen/squad_totals_panel.h"
#include "game/battle/playback/screen/unit_status_card.h"
#include "game/data/localization/localization_helper.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/handheld_activity_controller.h"

namespace corvane::battle {
namespace {

using tutorial::TutorialHooks;

// The first entry is the normal speed, which SetSpeed falls back on. The order must match that of
// the speed buttons.
constexpr std::array<float, 3> Speeds{1, 2, 4};
constexpr float FadeInSeconds = 1;

}  // namespace

CORVANE_COMPONENT(BattleView);

void BattleView::Side::Describe(Fields<Side>& f) {
  f("totals", &Side::Totals).Required();
  f("information", &Side::Information).Required();
  f("card", &Side::CardTemplate).Required();
}

void BattleView::Describe(Fields<BattleView>& f) {
  f.Base<BaseView>();
  f("player", &BattleView::_player).Required();
  f("enemy", &BattleView::_enemy).Required();
  f("interface", &BattleView::_interface).Required();
  f("cards", &BattleView::_cards).Required();
  f("pausePanel", &BattleView::_pausePanel).Required();
  f("turnPanel", &BattleView::_turnPanel).Required();
  f("round", &BattleView::_round).Required();
  f("pause", &BattleView::_pauseButton).Required();
  f("play", &BattleView::_playButton).Required();
  f("skip", &BattleView::_skipButton).Required();
  f("speedButtons", &BattleView::_speedButtons).Required();
  f.Operation("Pause", &BattleView::Pause);
  f.Operation("Play", &BattleView::Play);
  f.Operation("Skip", &BattleView::Skip);
  f.Operation("SetSpeed", &BattleView::SetSpeed);
}

void BattleView::Construct() {
  _playback->OnPlaybackCompleted += {this, &BattleView::Close};
  Bus().Subscribe(this, &BattleView::OnViewRequested);
  // True while this screen is the current one. Any change to another state clears it, and
  // OnViewRequested then ignores requests.
  Bus().Subscribe<app::ViewChangedSignal>(
      {this, [this](const app::ViewChangedSignal& change) { _hasArrived = change.State == State; }});
  Bus().Subscribe(this, &BattleView::UpdateInterface);
  Bus().Subscribe(this, &BattleView::OnGuardDestroyed);
  Bus().Subscribe<BattleUnloadingSignal>({this, &BattleView::HideUnitInformationPanels});
  engine::Engine::Current().Paused += {this, &BattleView::OnInterrupted};
  engine::Engine::Current().FocusChanged += {this, &BattleView::OnInterrupted};
}

void BattleView::OnLoad(const app::ViewData& data) {
  // Data of any other type makes the cast return null, and the exception leaves before anything on
  // the screen has changed.
  const auto* record = std::any_cast<Shared<BattleData>>(&data);
  if (!record) throw std::invalid_argument("The battle screen needs a record");

  ViewGroup().SetAlpha(0);
  _interface->SetActive(true);
  SetupUnitStatusCards(_player, *(*record)->BattleSetUpData.AttackingSquad);
  SetupUnitStatusCards(_enemy, *(*record)->BattleSetUpData.DefendingSquad);
  for (const Side* side : Sides()) side->Totals->Reset();
  HideUnitInformationPanels();
  HidePauseMenu();
  ShowControls(_playback->PlaybackSpeed());
  _round->SetText(data::LocalizationHelper::GetRoundNumberLocalized(1));
  // The cards exist by now, so the playback can look them up through StatusCardOf as soon as it
  // knows the screen.
  _playback->SetScreen(this);

  _audio->ClearAudio(app::AudioKind::Background);
  _audio->PlayBackground(app::Music::Battle);
  FadeIn({}, FadeInSeconds, 0, true);
  _isActive = true;
}

// The screen controller drops a request for the screen that it shows, as when an outcome's battle is watched again.
void BattleView::OnViewRequested(const app::ChangeViewSignal& request) {
  // A repeated request is loaded here only after the last battle has closed and no transition is
  // running, so a battle in progress is not replaced.
  if (request.State == State && _hasArrived && !_isActive && !IsTransitioning) Load(request.Data);
}

void BattleView::OnDispose() {
  // Cleared before closing, so that a request that arrives during the teardown cannot load a new
  // battle.
  _hasArrived = false;
  Close();
}

void BattleView::Close() {
  // The flag falls before Abandon is called, so a completion event raised from there would find
  // the view closed and do nothing.
  if (!std::exchange(_isActive, false)) return;
  HideUnitInformationPanels();
  HidePauseMenu();
  _interface->SetActive(false);
  _playback->Abandon();
}

void BattleView::SetupUnitStatusCards(Side& side, const guards::Squad& squad) {
  // Cards are added but never removed. After a squad of 5, a squad of 3 keeps all five cards, and
  // each is reset.
  while (side.Cards.size() < squad.Units.size())
    side.Cards.push_back(engine::Instantiate<UnitStatusCard>(side.CardTemplate, _cards));
  for (const Ref<UnitStatusCard>& card : side.Cards) card->Reset();
}

Ref<IUnitStatusCard> BattleView::StatusCardOf(int teamIndex, int unitIndex) const {
  const auto& cards = (teamIndex == BattleData::AttackingTeam ? _player : _enemy).Cards;
  // An index outside the cards gives null, so callers must check the result. Any team but the
  // attacking one is looked up on the enemy side.
  return unitIndex >= 0 && unitIndex < std::ssize(cards) ? cards[unitIndex] : nullptr;
}

void BattleView::SetupTurnPanel(const std::vector<Ref<GuardObject>>& playerGuards,
                                const std::vector<Ref<GuardObject>>& opponentGuards, const std::vector<Round>& rounds) {
  _turnPanel->SetupPopulateByRounds(playerGuards, opponentGuards, rounds);
}

void BattleView::ShiftTurnPanel() {
  _turnPanel->NextTurn();
}

void BattleView::Update() {
  if (!_isActive) return;
  // Burns and boosts change the totals without a signal.
  _player.Totals->ShowHealth(_playback->PlayerCurrentHealth, _playback->PlayerMaxHealth);
  _enemy.Totals->ShowHealth(_playback->OpponentCurrentHealth, _playback->OpponentMaxHealth);

  ShowWholeField(TutorialAwaitsInspection());

  const engine::Input& input = engine::Input::Current();
  // Escape comes before the pause check, so the flag it sets opens the menu in the same frame if
  // the playback has started.
  if (input.WasPressed(engine::Key::Escape)) OnBackKey();
  if (!_isPaused) {
    if (input.WasPointerPressed()) HandleOnClicked(input.PointerPosition());
  } else if (!_pausePanel->ActiveSelf() && _playback->HasStarted()) {
    _pausePanel->SetActive(true);
    Pause();
  }
}

void BattleView::UpdateInterface(const BattleInterfaceData& data) {
  // Rounds are counted from zero in the data and from one on the screen: 0 shows as round 1.
  if (data.Round) _round->SetText(data::LocalizationHelper::GetRoundNumberLocalized(*data.Round + 1));
  if (data.PlayerSpeed) _player.Totals->ShowSpeed(*data.PlayerSpeed);
  if (data.EnemySpeed) _enemy.Totals->ShowSpeed(*data.EnemySpeed);

  if (data.TakingTeam && data.Damage) {
    const auto hook = data.TakingTeam == TakingTeam::Enemy ? TutorialHooks::Enemy_Hit : TutorialHooks::Player_Hit;
    Bus().Fire(tutorial::TutorialSignal{hook, true});
  }
}

void BattleView::Pause() {
  // Until the replay starts, the camera still moves in on game time: holding it then would keep the replay from ever
  // starting, and the pause menu from ever opening.
  if (!_playback->HasStarted()) return;
  _playback->Pause();
  ShowControls(_playback->PlaybackSpeed());
}

void BattleView::Play() {
  // The flag must be cleared along with the panel. Otherwise the next Update would take the closed
  // panel for a pending request and pause again.
  HidePauseMenu();
  SetSpeed(_playback->PlaybackSpeed());
}

void BattleView::SetSpeed(float speed) {
  // A speed that is not listed, such as 3, becomes 1. Exact comparison works because 1, 2 and 4
  // have exact float values.
  if (!std::ranges::count(Speeds, speed)) speed = Speeds.front();
  _playback->ResumeAt(speed);
  ShowControls(speed);
}

void BattleView::ShowControls(float speed) const {
  const bool isHeld = _playback->IsPaused();
  _pauseButton->SetActive(!isHeld);
  _playButton->SetActive(isHeld);
  // During a tutorial the pause button is disabled at normal speed but stays usable at 2 and 4.
  _pauseButton->SetInteractable(speed != Speeds.front() || !_tutorial->TutorialIsInProgress());
  // Needs a button for each speed: at() throws if the scene supplies fewer than three.
  for (std::size_t i = 0; i < Speeds.size(); ++i) _speedButtons.at(i)->SetActive(Speeds[i] == speed);
}

void BattleView::AllowSkip(bool allow) {
  _skipButton->SetInteractable(allow);
}

void BattleView::Skip() {
  HidePauseMenu();
  _playback->Skip();
}

void BattleView::OnInterrupted() {
  // Sets just the flag and leaves the pausing to Update. Nothing happens while the blocker is up
  // or a tutorial runs.
  if (_isActive && !_blocker->IsBlocking() && !_tutorial->TutorialIsInProgress()) _isPaused = true;
}

void BattleView::OnBackKey() {
  // With the menu open, the same key closes it and resumes at the current speed.
  if (_pausePanel->ActiveSelf()) return Play();
  if (!_tutorial->TutorialIsInProgress()) _isPaused = true;
}

void BattleView::HidePauseMenu() {
  // This does not resume the playback. Play and Skip do that themselves after calling it.
  _isPaused = false;
  _pausePanel->SetActive(false);
}

}  // namespace corvane::battle
