#pragma once

#include <cstdint>
#include <vector>

#include "core/async.h"
#include "core/lifecycle.h"
#include "core/ref.h"
#include "core/shared.h"
#include "game/app/i_gs_initialize.h"
#include "game/battle/flow/model/grid_info.h"
#include "game/guards/model/squad.h"
#include "game/quests/model/restriction.h"

namespace corvane::battle {

class GuardObject;

/// The service behind the formation screen; a blocking start of the account load, which holds nothing to fetch.
class IFormationController : public app::IGSInitialize, public IDisposable {
 public:
  virtual ~IFormationController() = default;

  /// Loads one of the battlefields at random, unless one is loaded, and switches its cameras on.
  virtual Async<> LoadScenesAndDoRandomStuff() = 0;
  /// Stores the squad, then confirms the reserved battle. It ends with the answer, before the battle loads.
  virtual Async<bool> StartBattle(Shared<guards::Squad> currentSquad) = 0;
  /// Stores the squad, then starts a quick battle, whose own flow goes on to the outcome. It ends false when the
  /// squad could not be stored, and true once the quick battle is asked for.
  virtual Async<bool> StartSimBattle(Shared<guards::Squad> currentSquad) = 0;
  /// Whether the units meet the restrictions of a calendar challenge; the first that they miss comes back in `notMet`.
  virtual bool DoesSquadMeetReq(const std::vector<Shared<guards::Unit>>& squad, std::int64_t challengeId,
                                Shared<quests::RestrictionData>& notMet) const = 0;
  /// Empty when there is no grid of that id.
  virtual Shared<GridInfo> GetGridInfo(int mapId) = 0;
  virtual void CacheActiveGuard(Ref<GuardObject> guard) = 0;
  virtual void CacheAllActiveGuards() = 0;
};

}  // namespace corvane::battle
