#pragma once

#include "game/battle/flow/model/grid_info.h"
#include "game/data/model/collection.h"

namespace corvane::battle {

using GridsCache = data::Collection<GridInfo, "Grids">;

}  // namespace corvane::battle
