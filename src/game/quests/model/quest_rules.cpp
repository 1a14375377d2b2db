#include "game/quests/model/quest_rules.h"

#include <algorithm>

namespace corvane::quests {

Shared<QuestLineData> FindLine(std::span<const Shared<QuestLineData>> lines, int questLineId) {
  const auto found = std::ranges::find_if(lines, [&](const auto& line) { return line->Id == questLineId; });
  return found != lines.end() ? *found : nullptr;
}

Shared<QuestData> FindQuest(const Shared<QuestLineData>& line, int questId) {
  if (!line) return nullptr;
  for (const auto& [key, quest] : line->QuestCollection) {
    if (quest->Id == questId) return quest;
  }
  return nullptr;
}

bool AreAllQuestsComplete(const QuestLineData& line) {
  return !line.QuestCollection.empty() &&
         std::ranges::all_of(line.QuestCollection, [](const auto& entry) { return entry.second->IsComplete; });
}

bool IsMet(const Shared<RestrictionData>& restriction, std::span<const items::ItemData> inventory, int level) {
  const auto entryOf = [&](int itemId) {
    const auto found = std::ranges::find_if(inventory, [&](const auto& item) { return item.Id == itemId; });
    return found != inventory.end() ? *found : items::ItemData{};
  };
  const auto isUnlocked = [&](int itemId) { return entryOf(itemId).Unlocked == true; };

  if (const auto has = restriction.As<HasItemRestriction>()) return entryOf(has->ItemId).Count > 0;
  if (const auto has = restriction.As<HasBasicItemRestriction>()) return entryOf(has->ItemId).Count > 0;
  if (const auto minimum = restriction.As<MinLevelRestriction>()) return level >= minimum->Level;
  if (const auto unique = restriction.As<UniqueUnlockedRestriction>()) {
    return unique->ItemId ? isUnlocked(*unique->ItemId) : std::ranges::any_of(unique->ItemIds, isUnlocked);
  }
  return false;
}

}  // namespace corvane::quests
