#pragma once

#include "game/challenges/model/position.h"

namespace corvane::challenges {

/// The player's own entry was found in a list of the arena.
struct RankChangeSignal {
  challenges::Position Position;
};

}  // namespace corvane::challenges
