/*
 * Registers the item collections for syncing, among them the loot tables and group counters that
 * the drop table service queries.
 */
#include "game/items/model/item_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::items {

CORVANE_SYNCED_COLLECTION(GameItemsCollection);
CORVANE_SYNCED_COLLECTION(BaseStatsStructuresCache);
CORVANE_SYNCED_COLLECTION(StatsModifiersCache);
CORVANE_SYNCED_COLLECTION(LootTablesCache);
CORVANE_SYNCED_COLLECTION(SpecialAttacksCache);
CORVANE_SYNCED_COLLECTION(GroupCounterDetailsCache);

}  // namespace corvane::items
