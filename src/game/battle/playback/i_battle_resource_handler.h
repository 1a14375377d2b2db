#pragma once

#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/ref.h"
#include "engine/engine_fwd.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/battle/playback/attacks/effect_data.h"

namespace corvane::battle {

class GuardObject;
class TimelineController;
class Timeline_PlayableEvent;

/// Prepares and clears away what a replayed battle shows, apart from its screen.
class IBattleResourceHandler {
 public:
  /// By the record's unit index. A unit without a place on the grid has an empty entry.
  using Squad = std::vector<Ref<GuardObject>>;

  virtual ~IBattleResourceHandler() = default;

  /// Stands both squads on the slots of the loaded battlefield, and prepares the attack assets of their shots. A guard
  /// that stands on its slot already is kept.
  virtual Async<> LoadBattleAsync(Shared<BattleData> data) = 0;
  virtual const Squad& FriendlySquad() const = 0;
  virtual const Squad& EnemySquad() const = 0;
  /// Team 0 is the friendly squad and team 1 the enemy's. Empty when the indices name no guard.
  virtual Ref<GuardObject> GetGuardObject(int teamIndex, int unitIndex) const = 0;
  virtual const std::vector<Round>& GetRounds() const = 0;
  /// Spawns the event of a shot, initialised for the controller. Throws for a shot that no placed guard has.
  virtual Ref<Timeline_PlayableEvent> GetTimeline(EffectType type, int id, TimelineController& timeline) = 0;

  /// A guard for a unit outside a battle, standing on `parent`; empty for a unit without one.
  virtual Async<Ref<GuardObject>> GetGuardObjectAsync(Shared<guards::Unit> unit, Ref<engine::SceneObject> parent) = 0;
  /// Gives one guard back to the pool. It keeps its entry in its squad.
  virtual void Dispose(const Ref<GuardObject>& guard) = 0;
  /// Gives every guard that it handed out back to the pool.
  virtual void CacheGuards() = 0;
  /// Fires `ParticleDespawnSignal`.
  virtual void DespawnEffects() = 0;
  virtual void UnloadBattle() = 0;
  virtual void ReportUnloadedForAnalytics() = 0;

  /// The callback runs at once; the grid is empty when there is none of that id.
  virtual void GetGridInfo(int mapId, Callback<void(Shared<GridInfo>)> callback) = 0;
};

}  // namespace corvane::battle
