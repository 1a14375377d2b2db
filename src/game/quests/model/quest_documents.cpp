/*
 * Maps the designed quest documents to their fields by key and tidies a quest's requirements once
 * they are read. The keys are the stored format, so a field can be renamed freely but its key
 * cannot.
 */
#include "game/quests/model/quest_documents.h"

#include <typeinfo>

#include "core/fields.h"

namespace corvane::quests {

void QuestDataSynced::Describe(Fields<QuestDataSynced>& f) {
  f.Base<data::ISyncType>();
  f("questID", &QuestDataSynced::Id);
  f("isLive", &QuestDataSynced::IsLive);
  f("locaID", &QuestDataSynced::LocaId);
  f("isSecret", &QuestDataSynced::IsSecret);
  f("restrictions", &QuestDataSynced::Restrictions);
  f("requirements", &QuestDataSynced::Requirements);
  f("rewards", &QuestDataSynced::Rewards);
  f.AfterRead(&QuestDataSynced::DropUnknownRequirements);
}

// Shortens the list in place: an objective, an unknown one and a challenge become two entries,
// with the challenge now at index 1.
void QuestDataSynced::DropUnknownRequirements() {
  // A requirement is always an objective or a challenge; one of any other type has nothing to be met by.
  std::erase_if(Requirements, [](const Shared<RequirementData>& requirement) {
    // Empty entries go first, since the next line dereferences the pointer.
    if (!requirement) return true;
    const RequirementData& read = *requirement;
    // Compares the exact type, so a derived requirement stays and only a plain `RequirementData`
    // is dropped.
    return typeid(read) == typeid(RequirementData);
  });
}

void QuestLinesSynced::Describe(Fields<QuestLinesSynced>& f) {
  f.Base<data::ISyncType>();
  f("questLineID", &QuestLinesSynced::Id);
  f("difficulty", &QuestLinesSynced::Difficulty);
  f("isLive", &QuestLinesSynced::IsLive);
  f("locaID", &QuestLinesSynced::LocaId);
  f("quests", &QuestLinesSynced::Quests);
}

void RewardList::Describe(Fields<RewardList>& f) {
  f("starsCount", &RewardList::StarsCount);
  f("rewards", &RewardList::Rewards);
}

void QuestLineDifficultyRewards::Describe(Fields<QuestLineDifficultyRewards>& f) {
  f.Base<data::ISyncType>();
  f("difficulty", &QuestLineDifficultyRewards::Difficulty);
  f("rewardList", &QuestLineDifficultyRewards::RewardList);
}

}  // namespace corvane::quests
