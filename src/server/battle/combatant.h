#pragma once

#include <string_view>
#include <vector>

#include "game/battle/flow/model/turn.h"
#include "game/battle/flow/model/unit_info.h"
#include "server/battle/fighter.h"

namespace corvane::server {

/// A fighter while its battle is being resolved. Health and charge are whole numbers, so the record adds up exactly.
struct Combatant : Fighter {
  Combatant(Fighter fighter, int team, int index);

  bool IsAlive() const { return Health > 0; }
  double HealthShare() const { return Health / MaxHealth; }

  LastingState* FindState(std::string_view name);
  bool HasState(std::string_view name) const;
  /// 0 without the state.
  double StrengthOf(std::string_view name) const;

  double Defense() const;
  double EvadeChance() const;

  battle::Target AsTarget() const { return {Team, Index, Place.Row, Place.Col}; }
  battle::UnitInfo Snapshot() const;

  int Team;
  int Index;
  double MaxHealth;
  double Health;
  double Charge;
  std::vector<LastingState> States;
};

}  // namespace corvane::server
