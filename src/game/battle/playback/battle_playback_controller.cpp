/*
 * Replays a recorded battle in a single coroutine. LoadBattle copies the rounds and fills the
 * guards' health, then Play starts Replay, which waits for the camera, walks the rounds turn by
 * turn and ends in EndBattle. Each turn is first reduced to the actions whose guards are on the
 * field, and that sequence feeds both the attack timeline and the state changes. The screen has to
 * be set before LoadBattle, which fills its turn panel, and SetHealthText relies on the totals
 * that LoadBattle computes.
 */
#include "game/battle/playback/battle_playback_controller.h"

#include "core/log.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/animation/camera_brain.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/playback/attacks/timeline_controller.h"
#include "game/battle/playback/battle_field.h"
#include "game/battle/playback/battle_signals.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/battle/playback/i_battle_screen.h"
#include "game/battle/playback/turn_states.h"
#include "game/tutorial/i_ftue_controller.h"
#include "platform/platform_services.h"

namespace corvane::battle {
namespace {

constexpr Logger PlaybackLog("BattlePlaybackController: ");
constexpr std::string_view SpeedPreference = "battlePlaybackSpeed";
constexpr float TutorialStartDelay = 0.25f;
constexpr float EndDelay = 3;
constexpr int EmptyTile = -1;

float SpeedOfTheLiving(const std::vector<UnitInfo>& units) {
  double speed = 0;
  for (const UnitInfo& unit : units) {
    // Only units with health left count: speeds 100, 90 and 80 with the second unit at zero health
    // give 180.
    if (unit.Stats.Health > 0) speed += unit.Stats.Speed;
  }
  return static_cast<float>(speed);
}

bool IsCritical(const std::vector<Action>& actions) {
  bool isCritical = false;
  for (const Action& action : actions) {
    // The last action that carries the flag decides, and a delta without it keeps the earlier
    // answer: true then unset stays true, true then false ends as false.
    if (const auto& delta = action.Data.StatsStructureDelta) isCritical = delta->IsCrit.value_or(isCritical);
  }
  return isCritical;
}

}  // namespace

BattlePlaybackController::BattlePlaybackController(SignalBus& signalBus, IBattleResourceHandler& resources,
                                                   app::IAudioController& audio, tutorial::IFTUEController& tutorial,
                                                   Shared<platform::PlatformServices> platform)
    : _signalBus(signalBus),
      _resources(resources),
      _audio(audio),
      _tutorial(tutorial),
      _platform(std::move(platform)),
      _playbackSpeed(_platform->Preferences.GetFloat(SpeedPreference, 1)) {}

void BattlePlaybackController::Dispose() {
  _routines.StopAll();
  _timeScale.Release();
}

void BattlePlaybackController::SetPlaybackSpeed(float speed) {
  // The exchange stores the new speed and yields the old one, so the preference is written only on
  // a change. The running time scale is left alone; ResumeAt sets both.
  if (std::exchange(_playbackSpeed, speed) != speed) _platform->Preferences.SetFloat(SpeedPreference, speed);
}

void BattlePlaybackController::ResumeAt(float speed) {
  SetPlaybackSpeed(speed);
  _timeScale.Set(speed);
}

Ref<GuardObject> BattlePlaybackController::GetFriendlyGuard(int index) const {
  return _resources.GetGuardObject(BattleData::AttackingTeam, index);
}

Ref<GuardObject> BattlePlaybackController::GetOpponentGuard(int index) const {
  return _resources.GetGuardObject(BattleData::DefendingTeam, index);
}

// SequenceOf keeps only actions for which this finds a guard, and the loops over _sequence
// dereference the result on that ground.
Ref<GuardObject> BattlePlaybackController::GuardOf(const Action& action) const {
  return _resources.GetGuardObject(action.TeamIndex, action.UnitIndex);
}

void BattlePlaybackController::DisposeGuard(const Ref<GuardObject>& guard) {
  if (!guard) return PlaybackLog.Error("Guard object is null!!!");
  _resources.Dispose(guard);
}

void BattlePlaybackController::LoadBattle() {
  _replay.Stop();
  _hasStarted = false;
  _rounds = _resources.GetRounds();
  // A record without rounds gets one empty round, so that front() has something to read here and
  // the replay can run to its normal end. It also means that empty _rounds stand for "nothing
  // loaded".
  if (_rounds.empty()) _rounds.emplace_back();

  _screen->SetupTurnPanel(_resources.FriendlySquad(), _resources.EnemySquad(), _rounds);
  PlayerMaxHealth = PrepareSide(BattleData::AttackingTeam, _rounds.front().AttackerUnitsInfo);
  OpponentMaxHealth = PrepareSide(BattleData::DefendingTeam, _rounds.front().DefenderUnitsInfo);
}

float BattlePlaybackController::PrepareSide(int team, const std::vector<UnitInfo>& units) {
  float total = 0;
  for (int index = 0; index < std::ssize(units); ++index) {
    const Ref<GuardObject> guard = _resources.GetGuardObject(team, index);
    // A missing guard adds nothing to the total: healths 500, 400 and 300 without the second guard
    // give 800. The position in the list serves as the unit index here, while InitializeSide goes
    // by the index stored in the unit.
    if (!guard) continue;
    guard->Health = guard->MaxHealth = static_cast<float>(units[index].Stats.Health);
    guard->Kelmar = static_cast<float>(units[index].Stats.Kelmar);
    guard->CurrentIndicator = _screen->StatusCardOf(team, index);
    guard->ShowIndicator();
    total += guard->MaxHealth;
  }
  return total;
}

void BattlePlaybackController::InitializeSide(int team, const std::vector<UnitInfo>& units) const {
  for (const UnitInfo& unit : units) {
    if (const Ref<GuardObject> guard = _resources.GetGuardObject(team, unit.UnitIndex))
      guard->InitializeStats(unit.Stats.Health, unit.Stats.Kelmar);
  }
}

// A round outside the record throws, because at() checks the index.
BattleInterfaceData BattlePlaybackController::SpeedsOf(int round) const {
  return {.PlayerSpeed = SpeedOfTheLiving(_rounds.at(round).AttackerUnitsInfo),
          .EnemySpeed = SpeedOfTheLiving(_rounds.at(round).DefenderUnitsInfo)};
}

void BattlePlaybackController::SetHealthText() {
  BattleInterfaceData news = SpeedsOf(0);
  news.PlayerHealth = news.MaxPlayerHealth = PlayerCurrentHealth = PlayerMaxHealth;
  news.EnemyHealth = news.MaxEnemyHealth = OpponentCurrentHealth = OpponentMaxHealth;
  _signalBus.Fire(news);
}

void BattlePlaybackController::Play(int round, int turn) {
  if (_rounds.empty() || _hasStarted) return;
  // A replay that still waits for the camera only gets its time scale set back to 1. It keeps the
  // round and turn that it was started with, and no second routine is started beside it.
  if (_replay) return _timeScale.Set(1);

  _currentRound = round;
  _currentTurn = turn;
  _replay = _routines.Start(Replay());
}

void BattlePlaybackController::Pause() {
  _timeScale.Set(0);
}

void BattlePlaybackController::Resume() {
  _timeScale.Set(1);
}

// Has no effect before the opening wait is over or after the unload. A call made while EndBattle
// waits for the screen starts that wait afresh.
void BattlePlaybackController::Skip() {
  if (!_hasStarted) return;
  _replay.Stop();
  _replay = _routines.Start(EndBattle());
}

// Unloads at once, without the analytics report, the tutorial signal and the completion call that
// EndBattle adds.
void BattlePlaybackController::Abandon() {
  if (_rounds.empty()) return;
  _replay.Stop();
  UnloadBattle();
}

Routine BattlePlaybackController::Replay() {
  co_await DelayBattleStart();
  // The counter runs on from one battle to the next, so only the difference tells whether this
  // replay has shown a turn.
  const int turnsBefore = _turnsPlayed;
  // Only the first round begins at the turn given to Play. Started at round 1, turn 2 of a
  // three-round record, this plays round 1 from turn 2 and then round 2 from turn 0.
  for (; _currentRound < std::ssize(_rounds); ++_currentRound, _currentTurn = 0) {
    co_await ReadRound();
    OnRoundCompleted(_currentRound);
  }
  // A record without turns has left nothing to look at.
  if (_turnsPlayed > turnsBefore) co_await Delay(EndDelay);
  co_await EndBattle();
}

Routine BattlePlaybackController::DelayBattleStart() {
  _screen->AllowSkip(false);
  const auto brain = BattleField::Instance()->CameraContainer->GetComponentInChildren<engine::CameraBrain>();
  co_await WaitWhile([&] { return brain && brain->IsBlending(); });
  if (_tutorial.TutorialIsInProgress()) co_await Delay(TutorialStartDelay);

  _screen->SetSpeed(_playbackSpeed);
  // Playback may begin in a later round, so the stats come from that round and not from the first
  // one, which PrepareSide used.
  InitializeSide(BattleData::AttackingTeam, _rounds.at(_currentRound).AttackerUnitsInfo);
  InitializeSide(BattleData::DefendingTeam, _rounds.at(_currentRound).DefenderUnitsInfo);
  // Set only now, so that Skip is ignored during the waits above.
  _hasStarted = true;
  _screen->AllowSkip(!_tutorial.TutorialIsInProgress());
  _screen->SetHealthBarVisibility();
}

Routine BattlePlaybackController::ReadRound() {
  BattleInterfaceData news = SpeedsOf(_currentRound);
  news.Round = _currentRound;
  _signalBus.Fire(news);

  for (; _currentTurn < std::ssize(_rounds[_currentRound].Turns); ++_currentTurn) {
    ++_turnsPlayed;
    _sequence = SequenceOf(_rounds[_currentRound].Turns[_currentTurn]);
    for (const Action& action : _sequence.Actions) TurnStates::ShowChange(_signalBus, *this, *GuardOf(action), action);
    // A turn whose attacker is not on the field, or that holds no attack, has no timeline. Its
    // burns and deaths are applied at once and the loop goes on without a delay.
    if (_sequence.Attacker && _sequence.GetAttackAction()) {
      co_await PlayAttack();
    } else {
      HandleSequenceWithoutAttack();
    }
  }
}

ActionSequenceData BattlePlaybackController::SequenceOf(const Turn& turn) const {
  const auto guardOf = [this](const Target& target) {
    return _resources.GetGuardObject(target.TeamIndex, target.UnitIndex);
  };

  ActionSequenceData sequence;
  sequence.Attacker = _resources.GetGuardObject(std::to_underlying(turn.TakingTeam), turn.UnitIndex);
  // Taken by value, since targets are erased from the copy while the record stays whole.
  for (Action action : turn.Actions) {
    std::vector<Target>& targets = action.Data.Targets;
    const bool isAimed = !targets.empty();
    // Empty tiles have no guard but remain as targets; any other target without a guard is
    // dropped.
    std::erase_if(targets, [&](const Target& target) { return target.TeamIndex != EmptyTile && !guardOf(target); });
    // An aimed action needs at least one target with a guard. With one guard present, one missing
    // and an empty tile, the first and last targets stay; without that guard only the tile is left
    // and the action is dropped. An action that never had targets needs just its own guard.
    if (!GuardOf(action) || (isAimed && std::ranges::none_of(targets, [&](auto& t) { return bool(guardOf(t)); })))
      continue;

    // The defenders come from the first kept action that yields any, and later actions add none.
    if (sequence.Defenders.empty()) {
      for (const Target& target : targets) {
        if (const Ref<GuardObject> guard = guardOf(target)) sequence.Defenders.push_back(guard);
      }
    }
    sequence.Actions.push_back(std::move(action));
  }
  if (!sequence.Actions.empty()) sequence.ActionId = sequence.Actions.front().Data.Id;
  sequence.ShotData = StandardShotData::Factory::CreateData_Generic(IsCritical(sequence.Actions));
  return sequence;
}

Routine BattlePlaybackController::PlayAttack() {
  ApplyStatesBeforeAttack();
  const Ref<TimelineController> timelines = BattleField::Instance()->Timelines;
  const float length = timelines->SetActionSequence(_sequence);
  timelines->PlayTimeline();

  // Effects vanish and the turn panel moves on before the attack's time is up. If the length were
  // 4 and the rest 1, that would happen after 3 seconds, with the next turn 1 second later.
  co_await Delay(length - TimelineController::RestSeconds);
  _resources.DespawnEffects();
  _screen->ShiftTurnPanel();
  co_await Delay(TimelineController::RestSeconds);
}

void BattlePlaybackController::ApplyStatesBeforeAttack() const {
  for (const Action& action : _sequence.Actions) {
    // This ends the whole loop: actions listed after the first attack or pre-attack get no burn
    // tick here.
    if (ActionIdHelper::IsAttack(action.Data.Id) || ActionIdHelper::IsPreAttack(action.Data.Id)) return;
    TurnStates::TickBurn(_signalBus, *GuardOf(action), action);
  }
}

void BattlePlaybackController::HandleSequenceWithoutAttack() const {
  for (const Action& action : _sequence.Actions) {
    TurnStates::TickBurn(_signalBus, *GuardOf(action), action);
    if (ActionIdHelper::IsDestroyed(action.Data.Id)) GuardOf(action)->Die();
  }
}

Routine BattlePlaybackController::EndBattle() {
  // The wait also ends if the screen goes away meanwhile.
  co_await WaitWhile([this] { return _screen && !_screen->HasArrived(); });
  _resources.ReportUnloadedForAnalytics();
  UnloadBattle();
  // Listeners hear of the end one frame after the unload, when the rounds are gone and the time
  // scale is released.
  co_await NextFrame();
  _signalBus.Fire(tutorial::TutorialSignal{tutorial::TutorialHooks::Battle_Completed, true});
  OnPlaybackCompleted();
}

// Shared by EndBattle and Abandon. It leaves _replay alone, because EndBattle calls it from within
// that very routine.
void BattlePlaybackController::UnloadBattle() {
  _resources.UnloadBattle();
  _rounds.clear();
  _sequence = {};
  PlayerMaxHealth = OpponentMaxHealth = PlayerCurrentHealth = OpponentCurrentHealth = 0;
  _screen.Reset();
  _currentRound = _currentTurn = -1;
  _hasStarted = false;
  _timeScale.Release();
  _audio.ClearAllAudio();
  _audio.PlayBackground(app::Music::Menus);
}

}  // namespace corvane::battle
