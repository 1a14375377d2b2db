/*
 * Pairs the members of the battle record's types with their field names. Each `Describe` lists the
 * direct members of its own type, and a nested type such as `Round` has a `Describe` of its own. A
 * member added to one of these structs needs a line here to get a name.
 */
#include "game/battle/flow/model/battle_data.h"

#include "core/fields.h"

namespace corvane::battle {

void BattleSetUpData::Describe(Fields<BattleSetUpData>& f) {
  f("attackerGrid", &BattleSetUpData::AttackerGrid);
  f("defenderGrid", &BattleSetUpData::DefenderGrid);
  f("attackingSquad", &BattleSetUpData::AttackingSquad);
  f("defendingSquad", &BattleSetUpData::DefendingSquad);
  f("usedStates", &BattleSetUpData::UsedStates);
}

// The field names say `UnitInfo` where the members say `UnitsInfo`, so neither can be derived from
// the other.
void Round::Describe(Fields<Round>& f) {
  f("attackerUnitInfo", &Round::AttackerUnitsInfo);
  f("defenderUnitInfo", &Round::DefenderUnitsInfo);
  f("turns", &Round::Turns);
}

void Reservation::Describe(Fields<Reservation>& f) {
  f("playerID", &Reservation::PlayerId);
  f("opponentID", &Reservation::OpponentId);
  f("mapID", &Reservation::MapId);
  f("battleMode", &Reservation::BattleModeId);
  f("debugData", &Reservation::DebugData);
}

void OperationData::Participant::Describe(Fields<Participant>& f) {
  f("unitDetails", &Participant::UnitDetails);
  f("activeUnits", &Participant::ActiveUnits);
}

void OperationData::Squads::Describe(Fields<Squads>& f) {
  f("attacker", &Squads::Attacker);
  f("defender", &Squads::Defender);
}

void OperationData::Rounds::Describe(Fields<Rounds>& f) {
  f("roundCount", &Rounds::RoundCount);
}

void OperationData::Turns::Describe(Fields<Turns>& f) {
  f("turnCount", &Turns::TurnCount);
}

// The counts sit one level down: the number of rounds is `roundCount` inside `roundData`, not a
// field of this type.
void OperationData::Describe(Fields<OperationData>& f) {
  f("turnsPerRound", &OperationData::TurnsPerRound);
  f("squadDetails", &OperationData::SquadDetails);
  f("roundData", &OperationData::RoundData);
  f("turnData", &OperationData::TurnData);
  f("lastRoundTakenByTeam", &OperationData::LastRoundTakenByTeam);
}

// `BattleSetUpData`, `Reservation` and `OperationData` name both a type and a member; after
// `&BattleData::` they mean the member. `_id` and `battleId` fill two separate members.
void BattleData::Describe(Fields<BattleData>& f) {
  f("_id", &BattleData::Id);
  f("battleId", &BattleData::BattleID);
  f("maxRoundsReached", &BattleData::MaxRoundsReached);
  f("rounds", &BattleData::Rounds);
  f("battleState", &BattleData::BattleState);
  f("winningTeam", &BattleData::WinningTeam);
  f("setupData", &BattleData::BattleSetUpData);
  f("debugData", &BattleData::DebugData);
  f("reservation", &BattleData::Reservation);
  f("expiryDate", &BattleData::ExpiryDate);
  f("createdAt", &BattleData::CreatedAt);
  f("operationData", &BattleData::OperationData);
}

}  // namespace corvane::battle
