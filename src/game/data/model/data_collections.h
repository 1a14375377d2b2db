#pragma once

#include "game/data/model/balance_settings.h"
#include "game/data/model/collection.h"
#include "game/data/model/dismantle_details.h"
#include "game/data/model/dismantle_drop_list.h"

namespace corvane::data {

using BalanceSettingsCache = Collection<BalanceSettings, "BalanceSettings">;
using DismantleDetailsCache = Collection<DismantleDetails, "DismantleDetails">;
using DismantleDropListCache = Collection<DismantleDropList, "DismantleDropList">;

}  // namespace corvane::data
