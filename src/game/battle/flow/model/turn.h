#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"
#include "game/battle/flow/model/action_ids.h"
#include "game/battle/flow/model/battle_diagnostics.h"

namespace corvane::battle {

enum class TakingTeam { Friendly, Enemy };

/// A unit that a step aims at, and its cell.
struct Target {
  static void Describe(Fields<Target>& f);

  int TeamIndex = 0;
  int UnitIndex = 0;
  int Row = 0;
  int Col = 0;
};

/// The change that a step makes to its unit.
struct StatsStructureDelta {
  static void Describe(Fields<StatsStructureDelta>& f);

  std::optional<double> Kelmar;
  /// Negative for damage.
  std::optional<double> Health;
  std::optional<double> Shield;
  std::optional<bool> IsCrit;
  std::optional<double> DHealth;
  std::optional<double> MaxHealth;
};

/// A stat before and after the effect of a state.
struct StatMod {
  static void Describe(Fields<StatMod>& f);

  std::optional<double> PreviousValue;
  std::optional<double> CurrentValue;
};

struct BattleStateStatMod {
  static void Describe(Fields<BattleStateStatMod>& f);

  std::optional<StatMod> Health;
  std::optional<StatMod> EvadeChance;
};

/// A lasting state on a unit, such as "damage_magnet", "dodge_buff" or "attack_immune".
struct BattleState {
  static void Describe(Fields<BattleState>& f);

  std::string StateName;
  int RoundsLeft = 0;
  std::optional<BattleStateStatMod> StatMods;
};

struct ActionData {
  static void Describe(Fields<ActionData>& f);

  ActionIDs Id = ActionIDs{};
  /// Those of the turn's first step that has any are the units under attack.
  std::vector<Target> Targets;
  std::optional<battle::StatsStructureDelta> StatsStructureDelta;
  std::optional<ActionDebugData> DebugData;
  /// The state that the step applies, keeps or lifts.
  std::optional<BattleState> StateDetails;
};

/// One step of a turn. It belongs to the unit whose stats it changes.
struct Action {
  static void Describe(Fields<Action>& f);

  int Index = 0;
  int TeamIndex = 0;
  int UnitIndex = 0;
  ActionData Data;
  bool Used = false;
};

struct Turn {
  static void Describe(Fields<Turn>& f);

  battle::TakingTeam TakingTeam = battle::TakingTeam::Friendly;
  int UnitIndex = 0;
  /// In play order.
  std::vector<Action> Actions;
  int TurnOutcomeId = 0;
  int UnitActionId = 0;
  int StartTime = 0;
  std::optional<TurnDebugData> DebugData;
};

}  // namespace corvane::battle
