#pragma once

#include <vector>

#include "core/callback.h"
#include "core/ref.h"
#include "core/shared.h"
#include "game/app/i_gs_initialize.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/guards/model/squad.h"

namespace corvane::guards {
class GuardObject;
}

namespace corvane::battle {

/// The service behind the formation screen.
class IFormationController : public app::IGSInitialize {
 public:
  /// Loads one of the battlefields at random, unless one is loaded, and switches its cameras on.
  virtual Async<> LoadScenesAndDoRandomStuff() = 0;
  /// Stores the squad, then confirms the reserved battle. One of the two callbacks runs.
  virtual Async<> StartBattle(Shared<guards::Squad> currentSquad, Callback<void()> onSuccess,
                              Callback<void()> onError) = 0;
  /// Stores the squad, then starts a quick battle, whose outcome popup takes over.
  virtual Async<> StartSimBattle(Shared<guards::Squad> currentSquad, Callback<void()> onError) = 0;
  /// Whether the units meet the restrictions of a calendar challenge.
  virtual bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, int calendarId) const = 0;
  /// The callback runs at once; the grid is empty when there is none of that id.
  virtual void GetGridInfo(int mapId, Callback<void(Shared<GridInfo>)> callback) = 0;
  virtual void CacheActiveGuard(Ref<guards::GuardObject> guard) = 0;
  virtual void CacheAllActiveGuards() = 0;
};

}  // namespace corvane::battle
