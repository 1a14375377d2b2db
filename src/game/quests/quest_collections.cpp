/*
 * Registers the quest, quest line and difficulty reward caches as synced collections, one macro
 * each.
 */
#include "game/quests/model/quest_collections.h"

#include "game/data/sync/collection_registry.h"

namespace corvane::quests {

CORVANE_SYNCED_COLLECTION(QuestsCache);
CORVANE_SYNCED_COLLECTION(QuestLineSyncedCache);
CORVANE_SYNCED_COLLECTION(QuestLineDifficultyRewardsCache);

}  // namespace corvane::quests
