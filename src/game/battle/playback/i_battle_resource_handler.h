#pragma once

#include "core/async.h"
#include "core/callback.h"
#include "core/ref.h"
#include "game/battle/flow/model/battle_data.h"
#include "game/battle/flow/model/grid_info.h"

namespace corvane::engine {
class SceneObject;
}

namespace corvane::battle {

class GuardObject;

/// Prepares and clears away what a replayed battle shows, apart from its screen.
class IBattleResourceHandler {
 public:
  virtual ~IBattleResourceHandler() = default;

  /// Stands both squads on the slots of the loaded battlefield. A guard that stands on its slot already is kept.
  virtual Async<> LoadBattleAsync(Shared<BattleData> data) = 0;
  /// A guard for a unit outside a battle, standing on `parent`; empty for a unit without one.
  virtual Async<Ref<GuardObject>> GetGuardObjectAsync(Shared<guards::Unit> unit, Ref<engine::SceneObject> parent) = 0;
  /// Gives every guard that it handed out back to the pool.
  virtual void CacheGuards() = 0;
  virtual void UnloadBattle() = 0;
  /// The callback runs at once; the grid is empty when there is none of that id.
  virtual void GetGridInfo(int mapId, Callback<void(Shared<GridInfo>)> callback) = 0;
};

}  // namespace corvane::battle
