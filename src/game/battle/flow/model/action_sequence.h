#pragma once

#include <optional>
#include <vector>

#include "core/shared.h"
#include "game/battle/flow/model/action_ids.h"
#include "game/battle/flow/model/shot_data.h"
#include "game/battle/flow/model/turn.h"

namespace corvane::battle {

/// One turn's steps as the replay plays them. A value. The replay's `ActionSequenceData` derives from it and adds the
/// guards on the field, which the model cannot name.
struct ActionSequence {
  void SetActionID(ActionIDs id) { ActionId = id; }

  /// The first step of the sort, if any.
  std::optional<Action> GetAttackAction() const;
  std::optional<Action> GetDefendAction() const;
  std::optional<Action> GetDestroyAction() const;
  std::optional<Action> GetStateApplyAction() const;
  std::optional<Action> GetSkipStateApplyAction() const;

  /// The last step that diverts damage from this unit.
  std::optional<Action> GetDamageSinkDivert(int unitIndex) const;
  /// The last step that applies diverted damage of this size (negative, cut toward zero).
  std::optional<Action> GetDamageSinkApplied(int divertedDamage) const;

  std::vector<Action> Actions;
  /// The step being played.
  ActionIDs ActionId = ActionIDs{};
  Shared<battle::ShotData> ShotData;
};

/// The first of the steps whose id is of the sort, such as `ActionIdHelper::IsAttack`.
std::optional<Action> FirstAction(const std::vector<Action>& actions, bool (*isOfSort)(ActionIDs));

}  // namespace corvane::battle
