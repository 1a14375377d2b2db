/*
 * Registers the level requirements cache as a collection that is synced.
 */
#include "game/backend/model/account_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::backend {

CORVANE_SYNCED_COLLECTION(LevelRequirementsCache);

}  // namespace corvane::backend
