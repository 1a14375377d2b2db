/*
 * Ties the fields of the backend's debug records to the key names they go by in the data. Each
 * type has one static Describe that hands a Fields visitor pairs of a key and a member pointer,
 * and no values are computed or checked here. The key strings are the contract with the backend: a
 * member may be renamed freely, but a changed key no longer matches the record.
 */
#include "game/battle/flow/model/battle_diagnostics.h"

#include "core/fields.h"

namespace corvane::battle {

void DebugBattleData::Describe(Fields<DebugBattleData>& f) {
  f("isDirty", &DebugBattleData::IsDirty);
  f("clientFinishedWithBattle", &DebugBattleData::ClientFinishedWithBattle);
  f("tickCount", &DebugBattleData::TickCount);
  // Both times are optional members, so a battle without a start or end stays distinct from one
  // stamped 0.
  f("battleStartTime", &DebugBattleData::BattleStartTime);
  f("battleEndTime", &DebugBattleData::BattleEndTime);
}

void ReservationDebugData::Describe(Fields<ReservationDebugData>& f) {
  f("playerUserName", &ReservationDebugData::PlayerUserName);
  f("opponentUserName", &ReservationDebugData::OpponentUserName);
  f("playerInstanceID", &ReservationDebugData::PlayerInstanceID);
  f("playerGameID", &ReservationDebugData::PlayerGameID);
  f("playerSquadIndex", &ReservationDebugData::PlayerSquadIndex);
  f("opponentInstanceID", &ReservationDebugData::OpponentInstanceID);
  f("opponentGameID", &ReservationDebugData::OpponentGameID);
  f("opponentRank", &ReservationDebugData::OpponentRank);
  f("lbPath", &ReservationDebugData::LbPath);
  // This key begins with a capital, unlike its neighbours. JSON names are case-sensitive, so keep
  // the spelling.
  f("Rank", &ReservationDebugData::Rank);
  f("lbShortCode", &ReservationDebugData::LbShortCode);
  f("expiryDate", &ReservationDebugData::ExpiryDate);
  f("playerScore", &ReservationDebugData::PlayerScore);
  f("opponentScore", &ReservationDebugData::OpponentScore);
}

void StatsDebugData::Describe(Fields<StatsDebugData>& f) {
  f("statsStructureID", &StatsDebugData::StatsStructureID);
  f("studioName", &StatsDebugData::StudioName);
  f("isStatsModifier", &StatsDebugData::IsStatsModifier);
  f("defense", &StatsDebugData::Defense);
  f("kinetic", &StatsDebugData::Kinetic);
  f("energy", &StatsDebugData::Energy);
  f("kcharge", &StatsDebugData::Kcharge);
  f("hitChance", &StatsDebugData::HitChance);
  f("evadeChance", &StatsDebugData::EvadeChance);
  f("critChance", &StatsDebugData::CritChance);
  f("critShield", &StatsDebugData::CritShield);
  f("critModifier", &StatsDebugData::CritModifier);
  f("counterChance", &StatsDebugData::CounterChance);
  f("counterShield", &StatsDebugData::CounterShield);
  f("counterModifier", &StatsDebugData::CounterModifier);
  // This key and the next match their member names apart from the first letter; keep both
  // spellings in step with the data, however odd they look.
  f("kelmarerGuardCharge", &StatsDebugData::KelmarerGuardCharge);
  f("dekelmarerGuardDrain", &StatsDebugData::DekelmarerGuardDrain);
  f("damageMultiplier", &StatsDebugData::DamageMultiplier);
}

void TurnDebugData::Describe(Fields<TurnDebugData>& f) {
  f("state", &TurnDebugData::State);
  // Text here, whereas the tickCount of DebugBattleData is an int. The shared key does not mean a
  // shared type.
  f("tickCount", &TurnDebugData::TickCount);
}

void ActionDebugData::Describe(Fields<ActionDebugData>& f) {
  f("category", &ActionDebugData::Category);
  f("action", &ActionDebugData::Action);
  f("crit", &ActionDebugData::Crit);
}

}  // namespace corvane::battle
