// The rule that says where a pilot may stand, for the game and the backend alike.
#pragma once

#include <span>
#include <string>

#include "game/battle/flow/model/grid_info.h"

namespace corvane::items {

/// Three by three, for a grid id that is not in "Grids".
[[nodiscard]] battle::GridInfo DefaultGrid();

/// The grid with `IsValid` set on every tile from a pilot's `GridRestrictions`. A pilot without any stands anywhere.
[[nodiscard]] battle::GridInfo RestrictGrid(battle::GridInfo grid, std::span<const std::string> restrictions);

}  // namespace corvane::items
