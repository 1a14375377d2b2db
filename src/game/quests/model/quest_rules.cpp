/*
 * Looks up quests, writes reported progress into them and decides whether a restriction is met.
 * The two `Apply` functions chain `FindLine` and `FindQuest` and change the shared quest itself,
 * so everyone who holds it sees the new values.
 */
#include "game/quests/model/quest_rules.h"

#include <algorithm>

namespace corvane::quests {

Shared<QuestLineData> FindLine(std::span<const Shared<QuestLineData>> lines, int questLineId) {
  const auto found = std::ranges::find_if(lines, [&](const auto& line) { return line->Id == questLineId; });
  return found != lines.end() ? *found : nullptr;
}

// Accepts an empty line, so the result of `FindLine` can be passed in unchecked. It compares quest
// ids and ignores the collection's keys.
Shared<QuestData> FindQuest(const Shared<QuestLineData>& line, int questId) {
  if (!line) return nullptr;
  for (const auto& [key, quest] : line->QuestCollection) {
    if (quest->Id == questId) return quest;
  }
  return nullptr;
}

// The check for an empty collection is needed because `all_of` is true when there is nothing to
// test.
bool AreAllQuestsComplete(const QuestLineData& line) {
  return !line.QuestCollection.empty() &&
         std::ranges::all_of(line.QuestCollection, [](const auto& entry) { return entry.second->IsComplete; });
}

void ApplyStars(std::span<const Shared<QuestLineData>> lines, const QuestStarsAwarded& award) {
  if (const auto quest = FindQuest(FindLine(lines, award.QuestLineID), award.QuestID)) {
    // Keeps the best result: an award of 2 leaves a quest with 3 stars at 3.
    quest->StarsAwarded = std::max(quest->StarsAwarded, award.Stars());
  }
}

void ApplyObjective(std::span<const Shared<QuestLineData>> lines, const QuestModifiedPayload& entry) {
  const auto quest = FindQuest(FindLine(lines, entry.QuestLineId), entry.QuestId);
  if (!quest) return;
  // The quest's own values are overwritten even if no objective is found below.
  quest->Progress = entry.Progress;
  quest->IsComplete = entry.IsQuestComplete;
  for (const auto& requirement : quest->Requirements) {
    const auto task = requirement.As<ObjectiveRequirementData>();
    if (!task) continue;
    if (task->Objective) task->Objective->Progress = entry.Progress;
    task->Progress = entry.Progress;
    task->IsCompleted = entry.IsObjectiveCompleted;
    // Stops at the first objective, so later ones keep their progress.
    return;
  }
}

// Tries each known kind in turn. The minimum level is inclusive: level 5 meets a minimum of 5.
bool IsMet(const Shared<RestrictionData>& restriction, std::span<const items::ItemData> inventory, int level) {
  // An item that is not in the inventory reads as a default `ItemData`, so the tests below need no
  // case for it.
  const auto entryOf = [&](int itemId) {
    const auto found = std::ranges::find_if(inventory, [&](const auto& item) { return item.Id == itemId; });
    return found != inventory.end() ? *found : items::ItemData{};
  };
  const auto isUnlocked = [&](int itemId) { return entryOf(itemId).Unlocked == true; };

  if (const auto has = restriction.As<HasItemRestriction>()) return entryOf(has->ItemId).Count > 0;
  if (const auto has = restriction.As<HasBasicItemRestriction>()) return entryOf(has->ItemId).Count > 0;
  if (const auto minimum = restriction.As<MinLevelRestriction>()) return level >= minimum->Level;
  if (const auto unique = restriction.As<UniqueUnlockedRestriction>()) {
    // A single item id takes precedence over the list. Without it one unlocked item of the list is
    // enough, and an empty list is not met.
    return unique->ItemId ? isUnlocked(*unique->ItemId) : std::ranges::any_of(unique->ItemIds, isUnlocked);
  }
  return false;
}

}  // namespace corvane::quests
