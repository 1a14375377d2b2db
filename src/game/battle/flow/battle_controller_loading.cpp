// The records: taking them from an answer or the package, loading them for the replay, and their outcome.
#include "core/scope_exit.h"
#include "core/waits.h"
#include "engine/text/localization.h"
#include "game/app/view_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/backend_signals.h"
#include "game/backend/modules/i_battle_module.h"
#include "game/battle/flow/battle_controller.h"
#include "game/battle/flow/battle_stage.h"
#include "game/battle/flow/outcome_popup_signal.h"
#include "game/battle/playback/i_battle_playback_controller.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/data/assets/packaged_records.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/loading_panel_signal.h"

namespace corvane::battle {
namespace {

using challenges::Position;
using tutorial::TutorialHooks;
using tutorial::TutorialSignal;

constexpr int NoItem = -1;
// Stands in the player's challenge position for the tutorial; the squad that fights comes
// separately, through `LoadTutorialBattle`.
constexpr int TutorialGuard = 53;
constexpr int TutorialPilot = 1;
constexpr const char* TutorialInstance = "default#0";
/// Twice, before a packaged record is played.
constexpr double PackagedLoadPause = 0.1;

// Uses the rank from before the battle, so a player who went from 40 to 38 by winning is shown at
// 40. Pilot and guard are not taken from the summary and are marked as `NoItem`.
Position PositionOf(const PlayerSummary& player, const std::string& instance) {
  return {.PlayerId = player.PlayerID,
          .Name = player.Name,
          .Rank = player.RankBefore,
          .Instance = instance,
          .Average = player.Average,
          .Pilot = NoItem,
          .Guard = NoItem,
          .Team = player.Team,
          .Level = player.Level};
}

// For a battle known only by an id: a localized label stands for the name and the player id stays
// empty. `FindFault` would reject such a position, but it is stored directly and not sent as a
// challenge.
Position UnknownPosition(std::string_view term, const std::string& instance) {
  return {.Name = engine::Localize(term),
          .Instance = instance,
          .Average = 1,
          .Pilot = 1,
          .Guard = 1,
          .Team = social::Team{}};
}

// A record can arrive without one of its squads, and such a record is refused here before anything
// tries to load it.
bool IsPlayable(const Shared<BattleData>& record) {
  return record && record->BattleSetUpData.AttackingSquad && record->BattleSetUpData.DefendingSquad;
}

}  // namespace

// A refused record leaves the previous `_record` and the countdown untouched, so callers must stop
// on false or they would go on with the older battle.
bool BattleController::TakeRecord(Shared<battle::BattleData> record) {
  if (!IsPlayable(record)) {
    ReportUnreadableRecord();
    return false;
  }
  StopCountdown();
  _record = std::move(record);
  return true;
}

// Later lines win: with both quest and challenge stars present, the challenge stars are kept, and
// calendar stars replace either. A response with none of them leaves the earlier value in place.
void BattleController::TakeStars(const backend::GSResponse& response) {
  if (response.QuestStarsAwarded) _starsAwarded = response.QuestStarsAwarded;
  if (response.ChallengeStarsAwarded) _starsAwarded = response.ChallengeStarsAwarded;
  if (response.CalendarChallengeStarsAwarded) _starsAwarded = response.CalendarChallengeStarsAwarded;
}

Async<> BattleController::LoadBattleAsync() {
  {
    // Clears the flag on any way out of this block. The block closes before `Battle_Loaded` is
    // fired, so a listener to that signal can already request another battle.
    const ScopeExit release([this] { _requestingBattle = false; });
    co_await _stage.Prepare();
    co_await _resources.LoadBattleAsync(_record);
    _signalBus.Fire(app::ChangeViewSignal{.State = app::States::Battle, .Data = _record, .Force = true});
    // The status cards have to exist before the battle is loaded and the health text set; the
    // change of screen alone does not guarantee that.
    co_await WaitUntil([this] { return _playback.HasStatusCards(); });

    _playback.LoadBattle();
    _playback.SetHealthText();
    // Taken away only now, so the panel covers the scene until everything is ready to play.
    _signalBus.Fire(ui::LoadingPanelSignal{false});
    _playback.Play(0, 0);
  }
  _signalBus.Fire(TutorialSignal{TutorialHooks::Battle_Loaded, true});
}

void BattleController::Replay() {
  // `Confirm` ends here too, and its reservation is used up; its expiry must not interrupt the
  // battle.
  StopCountdown();
  _signalBus.Fire(TutorialSignal{TutorialHooks::Battle_Started, true});
  LoadBattleData();
}

void BattleController::AssignOutcomeObject(const Shared<quests::IStarsAwarded>& stars) {
  // A debug battle sets no challenge of its own, so without one from earlier it ends with no
  // outcome.
  if (!_record || !_challenge) return;
  const Shared<OutcomeData> outcome = OutcomeData::Create(_reservation, _challenge, _record, _character.Id(), stars);
  // Both conditions count: a tutorial battle watched when the tutorial is no longer in progress
  // gets the ordinary outcome popup.
  if (_tutorial.TutorialIsInProgress() && outcome->IsTutorial()) {
    _signalBus.Fire(TutorialSignal{TutorialHooks::PlayBossVideo, true});
  } else {
    _signalBus.Fire(OutcomePopupSignal{outcome});
  }
}

void BattleController::LoadBattle(const BattleSummary& summary, Callback<void()> onFailure) {
  const std::string& instance = _character.ActiveInstance();
  _isReplayBattle = true;
  _challenge = Share(battle::ChallengeData{.Attacker = PositionOf(summary.Attacker, instance),
                                           .Defender = PositionOf(summary.Defender, instance),
                                           .IsReplay = true});
  // A battle watched again has no reservation. Dropping any open one keeps it from expiring during
  // playback and from entering the outcome.
  SetBattleReservationData({});
  _signalBus.Fire(TutorialSignal{TutorialHooks::Start_Battle, true});
  FetchBattle(summary.BattleID, std::move(onFailure));
}

void BattleController::LoadBattleByReservationId(const std::string& id) {
  const std::string& instance = _character.ActiveInstance();
  _isReplayBattle = false;
  _challenge = Share(battle::ChallengeData{.Attacker = UnknownPosition("Common/Attacker", instance),
                                           .Defender = UnknownPosition("Common/Defender", instance)});
  // The id goes to `GetBattle` just as a summary's battle id does, and becomes the record's
  // `BattleID`. Without a failure callback, an error is reported by signal alone.
  FetchBattle(id);
}

void BattleController::FetchBattle(const std::string& id, Callback<void()> onFailure) {
  // Kept here because the answer's handler receives only the response and stamps this id on the
  // record.
  _activeBattleId = id;
  _battleModule.GetBattle(
      id, 0, {this, &BattleController::OnGetBattleResponseReceived},
      {this, [this, onFailure](const backend::GSError& error) { OnFetchFailed(error, onFailure); }});
}

void BattleController::OnFetchFailed(const backend::GSError& error, const Callback<void()>& onFailure) {
  // The battle scene may have been loaded behind the loading panel, which nothing else would now take away.
  _isReplayBattle = false;
  _signalBus.Fire(ui::LoadingPanelSignal{false});
  _signalBus.Fire(backend::UnhandledErrorSignal{error});
  // Empty when the caller passed none. It runs last, after the loading panel is gone and the error
  // has been signalled.
  if (onFailure) onFailure();
}

void BattleController::OnGetBattleResponseReceived(Shared<GetBattleResponse> response) {
  // An unreadable record must stop here, before the id below is written to a battle taken earlier.
  if (!TakeRecord(response->Battle)) return;
  TakeStars(*response);
  _record->BattleID = _activeBattleId;
  LoadBattleData();
}

void BattleController::LoadTutorialBattle(Shared<guards::Squad> squad, const std::string& id) {
  // The player is placed one rank number below the current one and the opponent takes the current
  // one: at rank 12 the attacker shows 11 and the defender 12.
  const Position player{.PlayerId = _character.Id(),
                        .Name = _character.Name(),
                        .Rank = _character.Rank() - 1,
                        .Instance = TutorialInstance,
                        .Average = 1,
                        .Pilot = TutorialPilot,
                        .Guard = TutorialGuard,
                        .Team = _character.Team(),
                        .Level = 1};
  const Position opponent{.Name = "Tutorial",
                          .Rank = _character.Rank(),
                          .Instance = TutorialInstance,
                          .Average = 1,
                          .Pilot = NoItem,
                          .Guard = NoItem,
                          .Level = 1};
  // Flagged as a replay because the record comes from the package and no reservation or
  // confirmation stands behind it.
  _isReplayBattle = true;
  _challenge =
      Share(battle::ChallengeData{.Attacker = player, .Defender = opponent, .IsReplay = true, .IsTutorial = true});

  _activeBattleId = id;
  LoadDebugBattle(id, true, std::move(squad)).Forget();
}

// Without the tutorial flag, the record keeps the id and the squads it was packaged with.
void BattleController::StartDebugBattle(const std::string& battle) {
  LoadDebugBattle(battle, false, {}).Forget();
}

Async<> BattleController::LoadDebugBattle(std::string battle, bool isTutorial, Shared<guards::Squad> squad) {
  // An unreadable record has said so; playing the one before it instead would show the wrong battle.
  if (!BeginDeserializing()) co_return;
  {
    // Also clears the flag when the record is unreadable; if it stayed set, every later packaged
    // battle would be turned away without a word.
    const ScopeExit done([this] { _isDeserializing = false; });
    if (!TakeRecord(data::ReadPackagedRecord<battle::BattleData>(battle))) co_return;
  }
  _starsAwarded.Reset();
  // Held separately because `_record` can be replaced during the waits; the id and squad below
  // must go to the record just read.
  const Shared<battle::BattleData> record = _record;
  co_await NextFrame();
  if (isTutorial) {
    record->BattleID = battle;
    // The player's own squad replaces the packaged attackers, while the defenders stay as
    // recorded.
    if (squad) record->BattleSetUpData.AttackingSquad = squad->GetBattleSquad();
  }
  co_await Delay(PackagedLoadPause);
  // `TakeRecord` has stopped the countdown already, but a reservation answered during the frame
  // and the first pause would have started it again.
  StopCountdown();
  co_await Delay(PackagedLoadPause);
  co_await LoadBattleAsync();
}

}  // namespace corvane::battle
