#pragma once

#include "game/backend/model/level_requirements.h"
#include "game/data/model/collection.h"

namespace corvane::backend {

using LevelRequirementsCache = data::Collection<LevelRequirements, "LevelRequirements">;

}  // namespace corvane::backend
