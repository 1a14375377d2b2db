#pragma once

#include "game/data/model/collection.h"
#include "game/quests/model/quest_documents.h"

namespace corvane::quests {

using QuestsCache = data::Collection<QuestDataSynced, "Quests">;
using QuestLineSyncedCache = data::Collection<QuestLinesSynced, "QuestLines">;
using QuestLineDifficultyRewardsCache = data::Collection<QuestLineDifficultyRewards, "QuestLineDifficultyRewards">;

}  // namespace corvane::quests
