/*
 * Sets up the synced collections for calendar challenges and tasks through the collection
 * registry's macro.
 */
#include "game/challenges/model/challenge_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::challenges {

CORVANE_SYNCED_COLLECTION(CalendarChallengesCache);
CORVANE_SYNCED_COLLECTION(TasksCollection);

}  // namespace corvane::challenges
