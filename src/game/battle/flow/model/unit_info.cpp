/*
 * Maps the keys of a unit's round-start state to its members. UnitInfo nests a whole Stats block
 * under one key. These stats are plain numbers that start at 0, unlike the optional ones in a
 * step's StatsStructureDelta.
 */
#include "game/battle/flow/model/unit_info.h"

#include "core/fields.h"

namespace corvane::battle {

void Stats::Describe(Fields<Stats>& f) {
  f("health", &Stats::Health);
  f("defense", &Stats::Defense);
  f("kinetic", &Stats::Kinetic);
  f("energy", &Stats::Energy);
  f("speed", &Stats::Speed);
  // Easily confused with the next key: this one fills KelmarCharge, while the shorter name fills
  // Kelmar, the charge held now.
  f("kcharge", &Stats::KelmarCharge);
  f("kelmar", &Stats::Kelmar);
  f("hitChance", &Stats::HitChance);
  f("evadeChance", &Stats::EvadeChance);
  f("critChance", &Stats::CritChance);
  f("critShield", &Stats::CritShield);
  f("critModifier", &Stats::CritModifier);
  f("counterChance", &Stats::CounterChance);
  f("counterShield", &Stats::CounterShield);
  f("counterModifier", &Stats::CounterModifier);
  f("damageMultiplier", &Stats::DamageMultiplier);
  f("startingKCharge", &Stats::StartingKelmarCharge);
  f("maxKCharge", &Stats::MaxKelmarCharge);
  f("maxHealth", &Stats::MaxHealth);
  f("kelmarerGuardCharge", &Stats::KelmarerGuardCharge);
  f("dekelmarerGuardDrain", &Stats::DekelmarerGuardDrain);
  f("isStatsModifier", &Stats::IsStatsModifier);
  f("debugData", &Stats::DebugData);
}

void UnitInfo::Describe(Fields<UnitInfo>& f) {
  f("teamIndex", &UnitInfo::TeamIndex);
  f("unitIndex", &UnitInfo::UnitIndex);
  f("row", &UnitInfo::Row);
  f("col", &UnitInfo::Col);
  f("stats", &UnitInfo::Stats);
  // Plain text, to be compared with the constants of the struct UnitState. Inside UnitInfo that
  // name means this member, so the struct has to be written as battle::UnitState there.
  f("unitState", &UnitInfo::UnitState);
  f("turnTaken", &UnitInfo::TurnTaken);
  f("canAttack", &UnitInfo::CanAttack);
  f("gridTileID", &UnitInfo::GridTileId);
}

}  // namespace corvane::battle
