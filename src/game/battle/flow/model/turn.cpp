/*
 * Maps the keys of a recorded turn to its members, one Describe for each level. A Turn holds
 * Actions, an Action its ActionData, and that the stat changes and the state that a step touches,
 * down to single values before and after. The key strings are the contract with the data: a member
 * can be renamed freely, a key cannot.
 */
#include "game/battle/flow/model/turn.h"

#include "core/fields.h"

namespace corvane::battle {

void Target::Describe(Fields<Target>& f) {
  f("teamIndex", &Target::TeamIndex);
  f("unitIndex", &Target::UnitIndex);
  f("row", &Target::Row);
  f("col", &Target::Col);
}

// These members are optional, so an absent value stays distinct from 0: ActionLedger still treats
// a health change of 0 as a hit.
void StatsStructureDelta::Describe(Fields<StatsStructureDelta>& f) {
  f("kelmar", &StatsStructureDelta::Kelmar);
  f("health", &StatsStructureDelta::Health);
  f("shield", &StatsStructureDelta::Shield);
  f("crit", &StatsStructureDelta::IsCrit);
  f("dHealth", &StatsStructureDelta::DHealth);
  f("maxHealth", &StatsStructureDelta::MaxHealth);
}

void StatMod::Describe(Fields<StatMod>& f) {
  f("previousValue", &StatMod::PreviousValue);
  f("currentValue", &StatMod::CurrentValue);
}

void BattleStateStatMod::Describe(Fields<BattleStateStatMod>& f) {
  f("health", &BattleStateStatMod::Health);
  f("evadeChance", &BattleStateStatMod::EvadeChance);
}

void BattleState::Describe(Fields<BattleState>& f) {
  f("stateName", &BattleState::StateName);
  f("roundsLeft", &BattleState::RoundsLeft);
  f("statMods", &BattleState::StatMods);
}

void ActionData::Describe(Fields<ActionData>& f) {
  f("actionID", &ActionData::Id);
  // A step without targets omits the key instead of carrying an empty list.
  f("targets", &ActionData::Targets).OmitEmpty();
  f("statsStructureDelta", &ActionData::StatsStructureDelta);
  f("debugData", &ActionData::DebugData);
  f("stateDetails", &ActionData::StateDetails);
}

void Action::Describe(Fields<Action>& f) {
  f("index", &Action::Index);
  f("teamIndex", &Action::TeamIndex);
  f("unitIndex", &Action::UnitIndex);
  f("actionData", &Action::Data);
  f("used", &Action::Used);
}

void Turn::Describe(Fields<Turn>& f) {
  f("takingTeam", &Turn::TakingTeam);
  f("unitIndex", &Turn::UnitIndex);
  f("actions", &Turn::Actions);
  f("turnOutcome", &Turn::TurnOutcomeId);
  f("unitAction", &Turn::UnitActionId);
  f("startTime", &Turn::StartTime);
  f("debugData", &Turn::DebugData);
}

}  // namespace corvane::battle
