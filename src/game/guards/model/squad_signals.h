#pragma once

#include "core/shared.h"
#include "game/guards/model/squad.h"

namespace corvane::guards {

/// The squad controller changed this squad outside the screens' own edits.
struct SquadChangedSignal {
  Shared<guards::Squad> Squad;
};

struct EquipmentChange {
  enum class EReason { Crafting, Equipping, Unequipping, Updating };

  EReason Reason = EReason::Updating;
};

}  // namespace corvane::guards
