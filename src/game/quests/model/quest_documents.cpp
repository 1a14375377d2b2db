#include "game/quests/model/quest_documents.h"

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
