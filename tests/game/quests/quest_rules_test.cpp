/*
 * Runs the quest rules as plain functions on small models and checks when restrictions are met,
 * when a line is complete and how stars and objectives change quests in place. The last test turns
 * dialogue term names into ordered conversations. There is no fixture; each test builds its own
 * data.
 */
#include "game/quests/model/quest_rules.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/codec.h"
#include "core/owned.h"
#include "game/quests/service/quest_line_dialogue_manager.h"

namespace corvane::quests {
namespace {

TEST(QuestRulesTest, RestrictionsAreMetByTheInventoryAndTheLevel) {
  // Item 1 is listed but neither held nor unlocked, item 2 is both, and item 9 in the cases below
  // is not listed at all.
  const std::vector<items::ItemData> inventory{{.Id = 1, .Count = 0, .Unlocked = false},
                                               {.Id = 2, .Count = 1, .Unlocked = true}};
  // The level is inclusive: at level 5 a minimum of 5 passes and 6 fails. For uniqueUnlocked,
  // itemID takes precedence over itemIDs: item 1 decides although item 2 is unlocked. With the
  // list alone, one unlocked item is enough.
  const std::vector<std::pair<std::string, bool>> cases{
      {R"({"type": "minLevel", "level": 5})", true},
      {R"({"type": "minLevel", "level": 6})", false},
      {R"({"type": "hasItem", "itemID": 1})", false},
      {R"({"type": "hasItem", "itemID": 9})", false},
      {R"({"type": "hasBasicItem", "itemID": 2})", true},
      {R"({"type": "uniqueUnlocked", "itemID": 1, "itemIDs": [2]})", false},
      {R"({"type": "uniqueUnlocked", "itemIDs": [1, 2]})", true},
      {R"({"type": "unlockPrevious"})", false}};
  for (const auto& [json, met] : cases) {
    EXPECT_EQ(IsMet(FromJson<Shared<RestrictionData>>(ParseJson(json)), inventory, 5), met) << json;
  }
}

TEST(QuestRulesTest, ALineThatIsNotJoinedIsNotComplete) {
  // The ids are known but no quest records are loaded. Checking the empty collection alone would
  // call the line complete.
  EXPECT_FALSE(AreAllQuestsComplete(QuestLineData{.QuestIds = {1, 2}}));
}

TEST(QuestRulesTest, StarsGoToTheNamedQuestAndChangeNothingElse) {
  const std::vector lines{FromJson<Shared<QuestLineData>>(ParseJson(R"({"questLineID": 5, "quests": {
      "a": {"questID": 1, "starsAwarded": 1, "requirements": [{"type": "objective", "complete": true}]},
      "b": {"questID": 2, "requirements": [{"type": "objective"}]}}})"))};
  const auto award = [&](int stars) {
    QuestStarsAwarded awarded;
    awarded.QuestLineID = 5;
    awarded.QuestID = 1;
    awarded.SentStars = stars;
    ApplyStars(lines, awarded);
  };

  award(3);
  ApplyObjective(lines, {.QuestId = 2, .QuestLineId = 5, .Progress = 4, .IsObjectiveCompleted = true});
  // A lower award does not take stars away: quest 1 goes from 1 to 3 and stays at 3.
  award(2);

  const auto awarded = FindQuest(lines[0], 1);
  EXPECT_EQ(awarded->StarsAwarded, 3);
  // This requirement was complete in the JSON and has to survive both awards.
  EXPECT_TRUE(awarded->Requirements[0]->IsCompleted);
  const auto updated = FindQuest(lines[0], 2);
  EXPECT_EQ(updated->StarsAwarded, 0);
  EXPECT_EQ(updated->Progress, 4);
  EXPECT_TRUE(updated->Requirements[0]->IsCompleted);
}

TEST(QuestDialogueTest, TermNamesMakeConversationsWhoseSidesFlipWithTheSpeaker) {
  const auto dialogues = MakeOwned<QuestLineDialogueManager>(std::vector<std::string>{
      "Quests/QuestLine/5#0#10#4", "Quests/QuestLine/5#0#3#9", "Quests/QuestLine/5#0#1#4", "Quests/QuestLine/5#0#2#4",
      "Quests/QuestLineOutro/5#0#1#7", "Quests/QuestLine/5/Description", "Quests/QuestLine/5#0#x#4",
      "Quests/QuestLine/6#2#1#3/Alt", "Quests/QuestLineOutro/6#2#1#3/Alt", "Quests/QuestLine/07#0#1#2"});

  std::string spoken;
  for (const auto& line : dialogues->GetDialoguePopupPayload(5, 0, false)) {
    spoken += fmt::format("{}{}{} ", line.Speaker, line.SpeakerPositionLeft ? "L" : "R", line.Close ? "." : "");
  }
  // Lines are ordered by number, 1, 2, 3, 10; as text, 10 would come before 2. The side flips when
  // the speaker changes, here 4 to 9 and back, and only the last line closes. The term with "x"
  // and the Description term add no line.
  EXPECT_EQ(spoken, "4L 4L 9R 4L. ");
  const auto outro = dialogues->GetDialoguePopupPayload(5, 0, true);
  ASSERT_EQ(outro.size(), 1U);
  EXPECT_EQ(outro[0].TextTerm, "Quests/QuestLineOutro/5#0#1#7");
  EXPECT_EQ(outro[0].Position, tutorial::DialoguePosition::Bottom);

  // A line of the intro form may carry parts after its numbers; the stored term is the canonical one of its form.
  const auto extra = dialogues->GetDialoguePopupPayload(6, 2, false);
  ASSERT_EQ(extra.size(), 1U);
  EXPECT_EQ(extra[0].TextTerm, "Quests/QuestLine/6#2#1#3");
  // The outro form accepts no extra part, so its "/Alt" term is dropped.
  EXPECT_TRUE(dialogues->GetDialoguePopupPayload(6, 2, true).empty());
  // "07" is read as the number 7, and the stored term is written without the leading zero.
  EXPECT_EQ(dialogues->GetDialoguePopupPayload(7, 0, false).at(0).TextTerm, "Quests/QuestLine/7#0#1#2");
  EXPECT_TRUE(dialogues->GetDialoguePopupPayload(5, 1, false).empty());
}

}  // namespace
}  // namespace corvane::quests
