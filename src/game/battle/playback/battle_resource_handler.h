#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/dependency.h"
#include "core/owned.h"
#include "engine/engine_fwd.h"
#include "engine/scene/template.h"
#include "game/app/app_fwd.h"
#include "game/battle/playback/attacks/playable_event_pool.h"
#include "game/battle/playback/i_battle_resource_handler.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"

namespace corvane::battle {

/// A service. The pools of attack events outlast a battle, so that the next one makes only those that it lacks.
class BattleResourceHandler final : public Object, public IBattleResourceHandler {
 public:
  BattleResourceHandler(guards::IGuardLoadingService& guardPool, data::IDatabaseController& database,
                        data::ICloudSyncController& sync, SignalBus& signalBus,
                        Lazy<app::IAnalyticsController> analytics);

  Async<> LoadBattleAsync(Shared<BattleData> data) override;
  const Squad& FriendlySquad() const override { return _friendlySquad; }
  const Squad& EnemySquad() const override { return _enemySquad; }
  Ref<GuardObject> GetGuardObject(int teamIndex, int unitIndex) const override;
  const std::vector<Round>& GetRounds() const override { return _battleData->Rounds; }
  Ref<Timeline_PlayableEvent> GetTimeline(EffectType type, int id, TimelineController& timeline) override;

  Async<Ref<GuardObject>> GetGuardObjectAsync(Shared<guards::Unit> unit, Ref<engine::SceneObject> parent) override;
  void Dispose(const Ref<GuardObject>& guard) override;
  void CacheGuards() override;
  void DespawnEffects() override;
  void UnloadBattle() override;
  void ReportUnloadedForAnalytics() override;
  void GetGridInfo(int mapId, Callback<void(Shared<GridInfo>)> callback) override;

 private:
  /// The grids of the attacker and the defender, each the first grid where the record names none that exists.
  std::pair<Shared<GridInfo>, Shared<GridInfo>> GetGrids(const BattleSetUpData& setUp);
  Async<Squad> PlaceSquad(Shared<guards::Squad> squad, TakingTeam team, int rowCount);
  Async<Ref<GuardObject>> TakeGuard(Shared<guards::Unit> unit, Ref<engine::SceneObject> slot);
  void ClearBystanders();
  void LoadGuardAttacks();
  void AddPool(EffectData shot);
  engine::Template GetEffectPrefab(EffectData shot) const;
  float SecondsSinceLoad() const;

  guards::IGuardLoadingService& _guardPool;
  data::IDatabaseController& _database;
  data::ICloudSyncController& _sync;
  SignalBus& _signalBus;
  /// Reached only while a battle loads and unloads, so that a scene without the account can place guards too.
  Lazy<app::IAnalyticsController> _analytics;

  Shared<BattleData> _battleData;
  Squad _friendlySquad;
  Squad _enemySquad;
  /// Every guard taken from the pool and not yet given back.
  std::vector<Ref<GuardObject>> _availableGuardObjects;
  std::map<EffectData, Owned<PlayableEventPool>> _pools;
  Ref<engine::SceneObject> _inactiveObjectHolder;
  double _loadStart = 0;
};

}  // namespace corvane::battle
