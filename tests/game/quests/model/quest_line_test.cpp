/*
 * Parses one JSON answer and checks the model built from it: merged quest lines, typed restriction
 * and requirement records, converted numbers and difficulty progress. Answer() parses the text
 * anew on each call, so the tests share no state.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/quests/model/quest_responses.h"

namespace corvane::quests {
namespace {

GetQuestLinesResponse Answer() {
  return FromJsonText<GetQuestLinesResponse>(R"({
    "questLines": [{"currLevel": 1,
      "openQuestLines": [{"questLineID": 9, "state": "Active"}],
      "activeQuestLines": [{"questLineID": 4, "state": "active", "quests": {
        "z": {"questID": 5, "locaID": 17, "enemyPower": 12.9,
              "restrictions": [{"type": "unlockPrevious"}, {"type": "HasItem", "itemID": 7}],
              "requirements": [{"type": "collect"}, {"type": "Challenge", "challengeID": 3}]},
        "a": {"questID": 6, "enemyPower": 1e30}}}]}],
    "difficultyProgress": {"0": {"unlocked": true, "isComplete": true}, "2": {"currentStars": 4}}})");
}

TEST(QuestLineTest, MergesLinesByIdAndKeepsTheOrderOfTheirQuests) {
  const auto lines = Answer().QuestLines.at(0).QuestLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->State(), QuestLineState::Active);
  EXPECT_THROW(lines[1]->State(), std::runtime_error);

  // Key "z" is written before "a" and stays first; a sorted map would put quest 6 ahead of quest
  // 5.
  const auto quests = lines[0]->QuestCollection.Values();
  EXPECT_EQ(quests.at(0)->LocalizationId(), "17");
  // The fraction is cut off, not rounded: 12.9 gives 12.
  EXPECT_EQ(quests.at(0)->EnemyPower(), 12);
  EXPECT_EQ(quests.at(0)->Restrictions.at(0)->Type, "unlockPrevious");
  EXPECT_EQ(quests.at(0)->Restrictions.at(1).As<HasItemRestriction>()->ItemId, 7);
  // A record of its own answers its own type word, whatever the data wrote.
  EXPECT_EQ(quests.at(0)->Restrictions.at(1)->Type, "hasItem");
  // A requirement of a type that is neither an objective nor a challenge is passed over.
  ASSERT_EQ(quests.at(0)->Requirements.size(), 1u);
  EXPECT_EQ(quests.at(0)->Requirements.at(0).As<ChallengeRequirementData>()->ChallengeId, 3);
  EXPECT_EQ(quests.at(0)->Requirements.at(0)->Type, "challenge");
  // Without a locaID the quest's own id, 6, is used.
  EXPECT_EQ(quests.at(1)->LocalizationId(), "6");
  // 1e30 does not fit an int and is clamped to the largest one.
  EXPECT_EQ(quests.at(1)->EnemyPower(), std::numeric_limits<int>::max());
}

TEST(QuestLineTest, CompletingADifficultyEnablesTheNextOnly) {
  // Only key "0" is complete, which enables Medium. Hard stays disabled although key "2" already
  // has 4 stars.
  const QuestDifficultySelectorData selector(false, Difficulty::Easy, Answer().DifficultyProgress);
  EXPECT_TRUE(selector.Easy.Active);
  EXPECT_TRUE(selector.Medium.Enabled);
  EXPECT_FALSE(selector.Hard.Enabled);
}

TEST(QuestLineTest, DifficultyProgressReadsAsKeysAndTheirStages) {
  // Key "1" is absent from the data and is not printed; fields the data leaves out print as false
  // or 0.
  EXPECT_EQ(Answer().DifficultyProgress.ToString(),
            "0\nUnlocked : true\nCurrentStars : 0\nIsComplete : true\n"
            "2\nUnlocked : false\nCurrentStars : 4\nIsComplete : false");
}

}  // namespace
}  // namespace corvane::quests
