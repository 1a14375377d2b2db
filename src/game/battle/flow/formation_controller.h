/*
 * Serves the formation screen through the battle, squad, challenge, resource, stage and guard
 * loading interfaces handed to its constructor. Both ways to start a battle take a squad and begin
 * with `SubmitBattleSquad`, so the squad is stored before the battle is confirmed or simulated.
 * Besides those references, the class holds two flags that report how far its initialization has
 * come.
 */
#pragma once

#include "game/battle/flow/i_formation_controller.h"
#include "game/challenges/challenges_fwd.h"
#include "game/guards/guards_fwd.h"

namespace corvane::battle {

// Forward declarations are enough, because the class only holds references to these types.
class IBattleController;
class IBattleResourceHandler;
class IBattleStage;

/// The one `IFormationController`; a service.
class FormationController final : public Object, public IFormationController {
 public:
  FormationController(IBattleController& battles, guards::ISquadController& squads,
                      challenges::IChallengeController& challenges, IBattleResourceHandler& resources,
                      IBattleStage& stage, guards::IGuardLoadingService& guardPool);

  bool IsInitialized() const override { return _isInitialized; }
  bool IsInitializing() const override { return _isInitializing; }
  // Constant, unlike the two answers above: it does not change as initialization goes on.
  bool IsBlocking() const override { return true; }
  Async<bool> InitializeAsync() override;

  Async<> LoadScenesAndDoRandomStuff() override;
  Async<bool> StartBattle(Shared<guards::Squad> currentSquad) override;
  Async<bool> StartSimBattle(Shared<guards::Squad> currentSquad) override;
  bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, std::int64_t challengeId,
                        Shared<quests::RestrictionData>& notMet) const override;
  Shared<GridInfo> GetGridInfo(int mapId) override;
  void CacheActiveGuard(Ref<GuardObject> guard) override;
  void CacheAllActiveGuards() override;
  void Dispose() override;

 private:
  /// Stores the squad as the battle squad, the first half of either start.
  Async<bool> SubmitBattleSquad(Shared<guards::Squad> currentSquad);

  // These references own nothing, so each of the six objects must outlive the controller.
  IBattleController& _battles;
  guards::ISquadController& _squads;
  challenges::IChallengeController& _challenges;
  IBattleResourceHandler& _resources;
  IBattleStage& _stage;
  guards::IGuardLoadingService& _guardPool;
  bool _isInitialized = false;
  bool _isInitializing = false;
};

}  // namespace corvane::battle
