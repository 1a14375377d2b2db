/*
 * Picks single steps out of a turn's list by running the `ActionIdHelper` predicates over it. The
 * getters by sort search from the front through `FirstAction`, and the two damage sink getters
 * search from the back through `LastAction`. Each returns its own `Action` in the optional, or
 * nothing when no step matches.
 */
#include "game/battle/flow/model/action_sequence.h"

#include <algorithm>
#include <cmath>

#include "game/battle/flow/model/action_id_helper.h"

namespace corvane::battle {

namespace {

std::optional<Action> LastAction(const std::vector<Action>& actions, auto matches) {
  const auto found = std::ranges::find_if(actions.rbegin(), actions.rend(), matches);
  return found == actions.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

std::optional<Action> FirstAction(const std::vector<Action>& actions, bool (*isOfSort)(ActionIDs)) {
  const auto found = std::ranges::find_if(actions, [&](const Action& action) { return isOfSort(action.Data.Id); });
  return found == actions.end() ? std::nullopt : std::optional(*found);
}

std::optional<Action> ActionSequence::GetAttackAction() const {
  return FirstAction(Actions, ActionIdHelper::IsAttack);
}

// `Healing` is both sorts, so in a turn whose only step is `Healing` this returns the same step as
// `GetAttackAction`.
std::optional<Action> ActionSequence::GetDefendAction() const {
  return FirstAction(Actions, ActionIdHelper::IsDefend);
}

std::optional<Action> ActionSequence::GetDestroyAction() const {
  return FirstAction(Actions, ActionIdHelper::IsDestroyed);
}

std::optional<Action> ActionSequence::GetStateApplyAction() const {
  return FirstAction(Actions, ActionIdHelper::IsApplyState);
}

std::optional<Action> ActionSequence::GetSkipStateApplyAction() const {
  return FirstAction(Actions, ActionIdHelper::IsSkipApplyState);
}

std::optional<Action> ActionSequence::GetDamageSinkDivert(int unitIndex) const {
  return LastAction(Actions, [&](const Action& action) {
    return ActionIdHelper::IsDamageSinkDivert(action.Data.Id) && action.UnitIndex == unitIndex;
  });
}

// Matches by amount and not by unit: a health change of -12.7 is cut to -12, so it is found for
// -12 and not for -13. Steps without a delta or a health value are ruled out before either is
// read.
std::optional<Action> ActionSequence::GetDamageSinkApplied(int divertedDamage) const {
  return LastAction(Actions, [&](const Action& action) {
    const auto& delta = action.Data.StatsStructureDelta;
    return ActionIdHelper::IsDamageSinkApplied(action.Data.Id) && delta && delta->Health &&
           std::trunc(*delta->Health) == divertedDamage;
  });
}

}  // namespace corvane::battle
