/*
 * Value types that present a turn as a lookup from phase to event. An event names its source and
 * targets by team and unit index, not by pointer, so a reader needs the squads to resolve them.
 * BattleTurnEventData is filled by CreateFromTurn and then only read.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/ordered_map.h"
#include "game/battle/flow/model/action_ids.h"
#include "game/battle/flow/model/turn.h"

namespace corvane::battle {

enum class TurnPhaseType { Start, PreAttack, PreDefend, Attack, Defend, PostAttack, PostDefend, Finish };

struct BattleEntityData {
  int TeamIndex = 0;
  int UnitIndex = 0;
};

struct StatsDeltaData {
  double KelmarValue = 0;
  double HealthValue = 0;
  double ShieldValue = 0;
  bool IsCrit = false;
};

struct BattleActionEventData {
  static std::optional<BattleActionEventData> CreateFromAction(const std::optional<Action>& action);

  ActionIDs Id = ActionIDs{};
  BattleEntityData SourceEntity;
  std::vector<BattleEntityData> TargetEntities;
  std::optional<StatsDeltaData> StatsDelta;
};

/// A turn phase by phase: the first step of each. No step belongs to `Start`, `PreDefend` or `Finish`.
class BattleTurnEventData {
 public:
  static BattleTurnEventData CreateFromTurn(const Turn& turn);

  // Returns a copy; check it before use, as a phase may have no event.
  std::optional<BattleActionEventData> GetByTurnPhase(TurnPhaseType phase) const { return _phases.ValueOr(phase); }

 private:
  OrderedMap<TurnPhaseType, std::optional<BattleActionEventData>> _phases;
};

}  // namespace corvane::battle
