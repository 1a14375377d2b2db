/*
 * Orders units for the initiative strip and detects turns whose actor is destroyed.
 */
#include "game/battle/flow/model/initiative.h"

#include <algorithm>
#include <tuple>

#include "game/battle/flow/model/placement.h"

namespace corvane::battle {

void SortByInitiative(std::vector<InitiativePanelUnit>& units) {
  std::ranges::sort(units, {}, [](const InitiativePanelUnit& entry) {
    const guards::Location location = LocationOf(*entry.Unit).value_or(guards::Location{});
    // Speed is negated so that 120 sorts before 100. False sorts before true, which puts the
    // non-attacker first on a full tie. An unplaced unit sorts as a default Location.
    return std::tuple(-entry.Speed, location.Column, location.Row, entry.IsAttacker);
  });
}

bool IsActorDestroyed(const Turn& turn) {
  return std::ranges::any_of(turn.Actions, [&](const Action& action) {
    return action.Data.Id == ActionIDs::Destroyed && action.UnitIndex == turn.UnitIndex &&
           action.TeamIndex == static_cast<int>(turn.TakingTeam);
  });
}

}  // namespace corvane::battle
