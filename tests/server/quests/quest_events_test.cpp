/*
 * Plays quest events against a test backend and checks their answers, their refusals and what the
 * player holds afterwards. A quest goes through a fixed order: its line is joined or the quest
 * unlocked, a challenge is accepted, the battle is confirmed with the reservation from that
 * answer, and the quest is closed for its reward. The fixture builds the attributes and runs the
 * battle steps, and skips ahead with the backend's own "clear-quests" event where a test needs
 * later quests.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/quests/model/quest_responses.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using quests::Difficulty;

class QuestEventsTest : public testing::Test {
 protected:
  // Integer division drops the line and the quest: 511 gives 0, 611 gives 1 and 755 gives 2.
  static int LevelOf(int quest) { return (quest - 500) / 100; }

  /// The attributes of every event about a quest.
  static std::string About(int quest, int amount = 1) {
    const JsonObject details{
        {"questLineID", quest / 10}, {"questID", quest}, {"requirementIndex", 0}, {"diffLevel", LevelOf(quest)}};
    JsonObject all = details;
    all["challengeID"] = quest;
    // The same details stand at the top level and nested, so an event finds them in either place.
    all["questDetails"] = details;
    all["amount"] = amount;
    return WriteJson(all);
  }

  static Json Fight(test::TestClient& player, int quest) {
    // The reservation ID ties the two events together, so the quest must be open for a challenge
    // before a battle can start.
    const Json reservation = player.Ok("ACCEPT_CHALLENGE", About(quest)).at("reservationData").at("reservationID");
    return player.Ok("CONFIRM_BATTLE_START", WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", reservation}}));
  }

  static void Clear(test::TestClient& player, int through) {
    player.Ok("clear-quests", WriteJson(JsonObject{{"through", through}}));
  }

  quests::GetQuestLinesResponse Lines() {
    return FromJson<quests::GetQuestLinesResponse>(ada.Ok("GET_QUESTLINES", R"({"diffLevel": -1})"));
  }

  test::TestBackend backend;
  // The client is a reference into the backend, which therefore has to be declared first.
  test::TestClient& ada = backend.NewPlayer();
};

TEST_F(QuestEventsTest, AQuestIsJoinedWonAndPaidForOnce) {
  EXPECT_EQ(ada.Refusal("ACCEPT_CHALLENGE", About(511)), "quest-locked");
  EXPECT_EQ(ada.Refusal("UNLOCK_QUEST", About(511)), "quest-locked");
  const Json line = ada.Ok("JOIN_QUESTLINE", About(511)).at("questLineAdded");
  EXPECT_EQ(line.at("state"), "active");
  EXPECT_EQ(line.at("quests").at("511").at("open"), true);
  EXPECT_EQ(ada.Refusal("CLOSE_QUEST", About(511)), "quest-not-complete");
  EXPECT_EQ(ada.Refusal("UNLOCK_QUEST", About(512)), "quest-locked");

  const Json won = Fight(ada, 511);
  EXPECT_EQ(won.at("questStarsAwarded").at("stars"), 3);
  EXPECT_EQ(won.at("dropTableDetails").at("usesLeft"), 29);
  EXPECT_EQ(ada.TakePushes("CHALLENGE_COMPLETE").size(), 1U);

  const Json closed = ada.Ok("CLOSE_QUEST", About(511));
  EXPECT_EQ(closed.at("activeQuestId"), 512);
  EXPECT_EQ(closed.at("rewardsDelivered").at(0).at("eventKey"), "closeQuest");
  const Json held = ada.Ok("inspect");
  // A repeated close is neither refused nor answered with data, so it goes through Send to see
  // both. The equal "inspect" results show that nothing was paid twice.
  const auto again = ada.Send(platform::BackendRequest::LogEvent("CLOSE_QUEST", ParseJson(About(511)).as_object()));
  EXPECT_FALSE(again.Errors || again.ScriptData);
  EXPECT_EQ(ada.Ok("inspect"), held);
  EXPECT_EQ(ada.Ok("UNLOCK_QUEST", About(512)).at("newQuestDetails").at("open"), true);
}

TEST_F(QuestEventsTest, LinesAndDifficultiesOpenInOrder) {
  EXPECT_EQ(ada.Refusal("JOIN_QUESTLINE", About(521)), "quest-line-locked");
  EXPECT_EQ(ada.Refusal("JOIN_QUESTLINE", About(611)), "quest-line-locked");
  ASSERT_EQ(Lines().QuestLines.size(), 1U);
  const auto easy = Lines().QuestLines[0].QuestLines();
  EXPECT_EQ(easy[1]->State(), quests::QuestLineState::Open);
  EXPECT_EQ(easy[2]->State(), quests::QuestLineState::Locked);

  // Clearing through 555 finishes Easy, which opens Medium and leaves Hard locked.
  Clear(ada, 555);
  EXPECT_EQ(Lines().QuestLines.size(), 2U);
  EXPECT_TRUE(Lines().DifficultyProgress[Difficulty::Medium].Unlocked);
  EXPECT_FALSE(Lines().DifficultyProgress[Difficulty::Hard].Unlocked);
  ada.Ok("JOIN_QUESTLINE", About(611));
}

TEST_F(QuestEventsTest, AnOpenQuestDoesNotStandInForAnotherChallenge) {
  // The details name 501, which this player may replay, while the challenge names 755. The
  // mismatch itself must be refused, or an easy quest would open the way to a hard one.
  JsonObject forged = ParseJson(About(501)).as_object();
  forged["challengeID"] = 755;
  EXPECT_EQ(ada.Refusal("AUTO_WIN", WriteJson(forged)), "client-invalid-data-submitted");
}

TEST_F(QuestEventsTest, AutomaticWinsNeedThreeStarsAndTheEnergy) {
  ada.Ok("JOIN_QUESTLINE", About(511));
  EXPECT_EQ(ada.Refusal("AUTO_WIN", About(511)), "auto-win-needs-three-stars");
  // Refusal returns "(accepted)" for an event that went through, so this accepts whatever reason
  // is given for turning down 11 wins at once.
  EXPECT_NE(ada.Refusal("AUTO_WIN", About(501, 11)), "(accepted)");
  // This leaves 3 of 30 uses. Four wins are refused as a whole without spending the three, and
  // then three wins bring the counter to exactly 0.
  ada.Ok("spend-uses", R"({"counter": "battle", "uses": 27})");
  const Json held = ada.Ok("inspect");
  EXPECT_EQ(ada.Refusal("AUTO_WIN", About(501, 4)), "no-uses-left");
  EXPECT_EQ(ada.Ok("inspect"), held);
  EXPECT_EQ(ada.Ok("AUTO_WIN", About(501, 3)).at("dropTableDetails").at("usesLeft"), 0);
  EXPECT_TRUE(Fight(ada, 511).as_object().contains("questStarsAwarded")) << "a battle needs no energy";
}

TEST_F(QuestEventsTest, StarRewardsAreCollectedOnceAndInOrder) {
  const auto step = [](int index) { return WriteJson(JsonObject{{"index", index}, {"diffLevel", 0}}); };
  EXPECT_EQ(ada.Refusal("COLLECT_QL_REWARDS", step(0)), "cannot-claim-reward");
  Clear(ada, 515);
  // Step 1 gets another error than a step without enough stars, because step 0 has to be collected
  // before it.
  EXPECT_EQ(ada.Refusal("COLLECT_QL_REWARDS", step(1)), "invalid-reward-index");
  EXPECT_EQ(ada.Ok("COLLECT_QL_REWARDS", step(0)).at("rewardsDelivered").at(0).at("eventKey"), "questLineStars");
  EXPECT_EQ(ada.Refusal("COLLECT_QL_REWARDS", step(0)), "reward-already-collected");
  EXPECT_EQ(Lines().DifficultyProgress[Difficulty::Easy].CurrentRewardList, std::vector{0});
}

TEST_F(QuestEventsTest, TheFirstQuestsAreWonAtOnceAndLaterOnesTakeTraining) {
  // Battles may go either way, so each case gives a range of wins out of ten: 514 may lose four,
  // while 525 must lose them all.
  constexpr int Tries = 10;
  struct Case {
    std::string State;
    int Quest;
    int LeastWins;
    int MostWins;
  };
  const std::vector<Case> cases{{"past-tutorial", 501, 10, 10}, {"past-tutorial", 513, 10, 10},
                                {"past-tutorial", 514, 6, 10},  {"past-tutorial", 525, 0, 0},
                                {"rich", 524, 8, 10},           {"rich", 545, 0, 0},
                                {"level-cap", 755, 3, 10}};
  for (const Case& each : cases) {
    // A new player for each case keeps the rewards of one from helping the next.
    auto& player = backend.NewPlayer(WriteJson(JsonObject{{"state", each.State}}));
    Clear(player, each.Quest);
    int wins = 0;
    for (int i = 0; i < Tries; ++i) wins += Fight(player, each.Quest).at("winningTeam") == 0 ? 1 : 0;
    EXPECT_TRUE(wins >= each.LeastWins && wins <= each.MostWins)
        << each.State << " wins " << each.Quest << " " << wins << " times";
  }
}

}  // namespace
}  // namespace corvane::server
