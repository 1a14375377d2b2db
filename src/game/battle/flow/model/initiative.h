#pragma once

#include <vector>

#include "game/battle/flow/model/turn.h"
#include "game/guards/model/unit.h"

namespace corvane::battle {

struct InitiativePanelUnit {
  Shared<guards::Unit> Unit;
  bool IsAttacker = false;
  float Speed = 0;
};

/// Into the order of acting: the fastest first, then by column, then by row, then the opponent's.
void SortByInitiative(std::vector<InitiativePanelUnit>& units);

/// Whether the unit whose turn it is falls within it, to a burn. Such a turn has no card in the strip.
bool IsActorDestroyed(const Turn& turn);

}  // namespace corvane::battle
