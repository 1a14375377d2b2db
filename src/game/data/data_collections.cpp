/*
 * Declares three caches as synced collections, for the collection service that the data installer
 * binds.
 */
#include "game/data/model/data_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::data {

CORVANE_SYNCED_COLLECTION(BalanceSettingsCache);
CORVANE_SYNCED_COLLECTION(DismantleDetailsCache);
CORVANE_SYNCED_COLLECTION(DismantleDropListCache);

}  // namespace corvane::data
