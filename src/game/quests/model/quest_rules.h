// The rules of quest lines and restrictions that need no service.
#pragma once

#include <span>

#include "game/items/model/item_data.h"
#include "game/quests/model/quest_line.h"
#include "game/quests/model/quest_modified_payload.h"
#include "game/quests/model/stars_awarded.h"

namespace corvane::quests {

/// Both are empty when there is none.
Shared<QuestLineData> FindLine(std::span<const Shared<QuestLineData>> lines, int questLineId);
Shared<QuestData> FindQuest(const Shared<QuestLineData>& line, int questId);

/// False for a line that is not joined, and so lists no quests.
bool AreAllQuestsComplete(const QuestLineData& line);

/// Complete, and not closed yet.
inline bool IsCollectible(const QuestData& quest) {
  return quest.IsOpen && quest.IsComplete;
}

/// Each changes only the quest that it names, and nothing when that is not among the lines. Stars never fall.
void ApplyStars(std::span<const Shared<QuestLineData>> lines, const QuestStarsAwarded& award);
void ApplyObjective(std::span<const Shared<QuestLineData>> lines, const QuestModifiedPayload& entry);

/// A restriction of an unknown kind is never met.
bool IsMet(const Shared<RestrictionData>& restriction, std::span<const items::ItemData> inventory, int level);

}  // namespace corvane::quests
