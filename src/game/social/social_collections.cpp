/*
 * Applies the sync macro to three collections, among them the EventTimestampsCache that
 * TimeGateService watches.
 */
#include "game/social/model/social_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::social {

CORVANE_SYNCED_COLLECTION(EventsCalenderCache);
CORVANE_SYNCED_COLLECTION(EventTimestampsCache);
CORVANE_SYNCED_COLLECTION(TeamSettingsOptionsCache);

}  // namespace corvane::social
