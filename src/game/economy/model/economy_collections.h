#pragma once

#include "game/data/model/collection.h"
#include "game/economy/model/salary.h"
#include "game/economy/model/shop_documents.h"
#include "game/economy/model/source.h"

namespace corvane::economy {

using SalariesCache = data::Collection<SalaryDetailsCollection, "Salaries">;
using SourceDetailsCache = data::Collection<SourceDetails, "SourceDetails">;
using ShopTabsCache = data::Collection<ShopTabs, "ShopTabs">;

}  // namespace corvane::economy
