#pragma once

#include <optional>
#include <string>

#include "core/fields_fwd.h"
#include "game/battle/flow/model/battle_diagnostics.h"

namespace corvane::battle {

/// A unit's combat stats at one moment of a battle.
struct Stats {
  static void Describe(Fields<Stats>& f);

  double Health = 0;
  double Defense = 0;
  double Kinetic = 0;
  double Energy = 0;
  double Speed = 0;
  double KelmarCharge = 0;
  /// The charge held now.
  double Kelmar = 0;
  double HitChance = 0;
  double EvadeChance = 0;
  double CritChance = 0;
  double CritShield = 0;
  double CritModifier = 0;
  double CounterChance = 0;
  double CounterShield = 0;
  double CounterModifier = 0;
  double DamageMultiplier = 0;
  double StartingKelmarCharge = 0;
  double MaxKelmarCharge = 0;
  double MaxHealth = 0;
  double KelmarerGuardCharge = 0;
  double DekelmarerGuardDrain = 0;
  bool IsStatsModifier = false;
  std::optional<StatsDebugData> DebugData;
};

struct UnitState {
  static constexpr const char* Active = "ACTIVE";
  static constexpr const char* Destroyed = "DESTROYED";
};

/// The state of one unit as a round begins.
struct UnitInfo {
  static void Describe(Fields<UnitInfo>& f);

  int TeamIndex = 0;
  int UnitIndex = 0;
  int Row = 0;
  int Col = 0;
  /// The unit stands while its health is above 0.
  battle::Stats Stats;
  std::string UnitState;
  bool TurnTaken = false;
  bool CanAttack = false;
  int GridTileId = 0;
};

}  // namespace corvane::battle
