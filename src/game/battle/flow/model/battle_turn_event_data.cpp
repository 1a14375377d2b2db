/*
 * Reduces a turn to one event per phase. CreateFromTurn picks the first action matching each
 * phase's predicate, and CreateFromAction copies out its id, source, targets and stat changes. The
 * result holds copies, so it does not depend on the turn afterwards.
 */
#include "game/battle/flow/model/battle_turn_event_data.h"

#include "game/battle/flow/model/action_id_helper.h"
#include "game/battle/flow/model/action_sequence.h"

namespace corvane::battle {

std::optional<BattleActionEventData> BattleActionEventData::CreateFromAction(const std::optional<Action>& action) {
  if (!action) return std::nullopt;
  BattleActionEventData data{.Id = action->Data.Id, .SourceEntity = {action->TeamIndex, action->UnitIndex}};
  for (const Target& target : action->Data.Targets) data.TargetEntities.push_back({target.TeamIndex, target.UnitIndex});
  if (const auto& delta = action->Data.StatsStructureDelta) {
    // Filled by position, so the order must follow StatsDeltaData; swapped doubles would still
    // compile. A missing part becomes 0 or false, while a missing delta leaves StatsDelta empty.
    data.StatsDelta = StatsDeltaData{delta->Kelmar.value_or(0), delta->Health.value_or(0), delta->Shield.value_or(0),
                                     delta->IsCrit.value_or(false)};
  }
  return data;
}

BattleTurnEventData BattleTurnEventData::CreateFromTurn(const Turn& turn) {
  const auto first = [&](bool (*isOfPhase)(ActionIDs)) {
    return BattleActionEventData::CreateFromAction(FirstAction(turn.Actions, isOfPhase));
  };
  BattleTurnEventData data;
  // A phase without a matching action still gets an entry, holding an empty optional.
  data._phases = {
      {TurnPhaseType::PreAttack, first(ActionIdHelper::IsPreAttack)},
      {TurnPhaseType::Attack, first(ActionIdHelper::IsAttack)},
      {TurnPhaseType::Defend, first(ActionIdHelper::IsDefend)},
      {TurnPhaseType::PostAttack, first(ActionIdHelper::IsPostAttack)},
      {TurnPhaseType::PostDefend, first(ActionIdHelper::IsPostDefend)},
  };
  return data;
}

}  // namespace corvane::battle
