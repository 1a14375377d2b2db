#pragma once

#include "game/battle/flow/model/action_ids.h"

namespace corvane::battle {

/// Sorts the steps of a turn for the replay. A step may be of two sorts: `Healing` is an attack and a defence.
namespace ActionIdHelper {

bool IsPreAttack(ActionIDs id);
bool IsPreDefend(ActionIDs id);
bool IsAttack(ActionIDs id);
bool IsDefend(ActionIDs id);
bool IsPostAttack(ActionIDs id);
bool IsPostDefend(ActionIDs id);
bool IsDestroyed(ActionIDs id);
bool IsDodge(ActionIDs id);
bool IsApplyState(ActionIDs id);
bool IsSkipApplyState(ActionIDs id);
bool IsDefendAgainstSpecialAttack(ActionIDs id);
bool IsStandardAttack(ActionIDs id);
bool IsDamageSinkDivert(ActionIDs id);
bool IsDamageSinkApplied(ActionIDs id);

/// 0, 1 or 2: which of the attacker's special shots an attack step plays.
int SpecialAttackLevel(ActionIDs id);

}  // namespace ActionIdHelper

}  // namespace corvane::battle
