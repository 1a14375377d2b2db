/*
 * Registers the record collections from which the crafting service reads its star chains, recipes
 * and levelling rules.
 */
#include "game/crafting/model/crafting_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::crafting {

CORVANE_SYNCED_COLLECTION(EquipmentCraftingDetailsCache);
CORVANE_SYNCED_COLLECTION(BaseCraftingDetailsCollection);
CORVANE_SYNCED_COLLECTION(ItemLevelDetailsCache);

}  // namespace corvane::crafting
