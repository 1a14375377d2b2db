#pragma once

#include "game/data/model/collection.h"
#include "game/items/model/group_counter_details.h"
#include "game/items/model/gs_item.h"
#include "game/items/model/item_stats.h"
#include "game/items/model/loot_tables.h"
#include "game/items/model/special_attacks.h"

namespace corvane::items {

using GameItemsCollection = data::Collection<SyncedGSItem, "GameItems">;
using BaseStatsStructuresCache = data::Collection<ItemStats, "BaseStatsStructures">;
using StatsModifiersCache = data::Collection<ItemStats, "StatsModifiers">;
using LootTablesCache = data::Collection<LootTables, "LootTables">;
using SpecialAttacksCache = data::Collection<SpecialAttacks, "SpecialAttacks">;
using GroupCounterDetailsCache = data::Collection<GroupCounterDetails, "GroupCounterDetails">;

}  // namespace corvane::items
