/*
 * Carries the formation screen's requests to the battle, squad, challenge and resource services,
 * and logs them on the way. Both ways to start a battle first store the squad through
 * `SubmitBattleSquad` and stop if that fails. Services that answer through a callback are wrapped
 * in a `Completion`, so that the coroutines here can await the answer and return it as a bool. The
 * remaining methods pass a single call on, or check their argument first.
 */
#include "game/battle/flow/formation_controller.h"

#include "core/log.h"
#include "core/waits.h"
#include "game/battle/flow/battle_stage.h"
#include "game/battle/flow/i_battle_controller.h"
#include "game/battle/playback/guard_object.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/challenges/i_challenge_controller.h"
#include "game/guards/i_guard_loading_service.h"
#include "game/guards/i_squad_controller.h"

namespace corvane::battle {
namespace {

// Its errors stand out in red in the console.
constexpr Logger FormationLog("FormationController: ");

/// What the backend gave as the cause of a failure, on a line of its own after the failure's.
void LogCause(const std::optional<backend::GSError>& cause) {
  // A failure without a known cause adds no line.
  if (cause) FormationLog.Warning("Backend cause: Code: {}. Message: {}", cause->Code, cause->Message);
}

}  // namespace

FormationController::FormationController(IBattleController& battles, guards::ISquadController& squads,
                                         challenges::IChallengeController& challenges,
                                         IBattleResourceHandler& resources, IBattleStage& stage,
                                         guards::IGuardLoadingService& guardPool)
    : _battles(battles),
      _squads(squads),
      _challenges(challenges),
      _resources(resources),
      _stage(stage),
      _guardPool(guardPool) {}

Async<bool> FormationController::InitializeAsync() {
  FormationLog.Info("InitializeAsync");
  _isInitialized = false;
  _isInitializing = true;
  // While this waits, `_isInitializing` is true and `_isInitialized` false, and both flip before
  // the result is returned. A repeated call goes through the same steps again.
  co_await EndOfFrame();
  _isInitialized = true;
  _isInitializing = false;
  co_return true;
}

Async<> FormationController::LoadScenesAndDoRandomStuff() {
  return _stage.Prepare();
}

Async<bool> FormationController::SubmitBattleSquad(Shared<guards::Squad> currentSquad) {
  if (!currentSquad) {
    FormationLog.Error("<color=red>Squad is null!</color>");
    co_return false;
  }
  FormationLog.Info("Submitting battle squad...");
  // Bridges the callback to the coroutine: the lambda holds its own copy of the handle and
  // resolves it, which lets the `co_await` below go on.
  const Completion<bool> submitted;
  _squads.SubmitBattleSquad(currentSquad, {this, [submitted](bool stored) { submitted.Resolve(stored); }});
  if (!co_await submitted.Task()) {
    FormationLog.Error("<color=red>Error submitting battle squad!!!</color>");
    // The cause is asked of the same service that refused the squad, right after its answer.
    LogCause(_squads.BattleSquadStoreFailure());
    co_return false;
  }
  FormationLog.Info("Submitting battle squad success!");
  co_return true;
}

Async<bool> FormationController::StartBattle(Shared<guards::Squad> currentSquad) {
  FormationLog.Info("StartBattle");
  // The squad has to be stored before the battle is confirmed; if storing fails, `ConfirmBattle`
  // is not called and the caller gets false.
  if (!co_await SubmitBattleSquad(std::move(currentSquad))) co_return false;
  FormationLog.Info("Confirming battle...");

  const Completion<bool> confirmed;
  _battles.ConfirmBattle({this, [confirmed](bool fought) { confirmed.Resolve(fought); }});
  // False here means that the squad was stored but the confirmation failed.
  const bool started = co_await confirmed.Task();
  if (started)
    FormationLog.Info("Confirm battle success!");
  else {
    FormationLog.Error("<color=red>Error confirming battle!!!</color>");
    LogCause(_battles.ConfirmFailure());
  }
  co_return started;
}

Async<bool> FormationController::StartSimBattle(Shared<guards::Squad> currentSquad) {
  FormationLog.Info("StartSimBattle");
  if (!co_await SubmitBattleSquad(std::move(currentSquad))) co_return false;
  FormationLog.Info("Starting quick battle");
  // Nothing is awaited here, so true says that the squad was stored and the quick battle asked
  // for, not how it went.
  _battles.QuickBattle();
  co_return true;
}

bool FormationController::DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, std::int64_t challengeId,
                                           Shared<quests::RestrictionData>& notMet) const {
  FormationLog.Info("DoesSquadMeetReq");
  // `notMet` is handed on by reference, so the challenge controller can fill the caller's pointer
  // directly.
  return _challenges.DoesSquadMeetReq(squad, challengeId, notMet);
}

Shared<GridInfo> FormationController::GetGridInfo(int mapId) {
  FormationLog.Info("GetGridInfo");
  Shared<GridInfo> found;
  // The lambda writes to a local variable by reference, so the handler has to call back before
  // `GetGridInfo` returns. If it does not call at all, the result is empty.
  _resources.GetGridInfo(mapId, {this, [&found](Shared<GridInfo> grid) { found = std::move(grid); }});
  return found;
}

void FormationController::CacheActiveGuard(Ref<GuardObject> guard) {
  FormationLog.Info("CacheActiveGuard");
  // A null guard is logged and goes no further, so the pool receives only guards that exist.
  if (!guard) return FormationLog.Error("<color=red>GuardObject is null!!!</color>");
  _guardPool.CacheActive(guard);
}

void FormationController::CacheAllActiveGuards() {
  FormationLog.Info("CacheAllActiveGuards");
  // The battle controller is told first, then the pool puts away what is still active.
  _battles.CacheGuards();
  _guardPool.CacheAllActive();
}

void FormationController::Dispose() {
  FormationLog.Info("Dispose");
}

}  // namespace corvane::battle
