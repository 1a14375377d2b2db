/*
 * Applies CORVANE_SYNCED_COLLECTION once to each of the economy area's three collection aliases.
 */
#include "game/economy/model/economy_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::economy {

CORVANE_SYNCED_COLLECTION(SalariesCache);
CORVANE_SYNCED_COLLECTION(SourceDetailsCache);
CORVANE_SYNCED_COLLECTION(ShopTabsCache);

}  // namespace corvane::economy
