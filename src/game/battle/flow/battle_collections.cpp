/*
 * Expands the registry's synced-collection macro for `GridsCache` in a source file.
 */
#include "game/battle/flow/model/battle_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::battle {

CORVANE_SYNCED_COLLECTION(GridsCache);

}  // namespace corvane::battle
