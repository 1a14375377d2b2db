/*
 * Checks the arena ladder through client requests: where a newcomer enters, how a win changes the
 * ranks and what limits further attacks. The helpers wrap the requests that the tests repeat, and
 * an attack takes two of them, a reservation and then its confirmation. The last test writes the
 * ladder in one document to a database first and then starts a server on that folder.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/challenges/model/arena_responses.h"
#include "platform/files.h"
#include "server/frame/database.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

// The player's own entry comes last in this list; the tests read their own rank and id from
// back().
std::vector<challenges::Position> Opponents(test::TestClient& player) {
  return FromJson<challenges::GetOpponentsResponse>(player.Ok("GET_OPPONENTS", R"({"entryCount": 6})")).Data;
}

// The rank sent is 1 for any opponent, whatever place that opponent really holds.
std::string Against(const std::string& playerId) {
  return WriteJson(JsonObject{{"OPP_PLAYER_ID", playerId}, {"OPP_PLAYER_RANK", 1}});
}

// The reservation id is passed on as the Json value it came as, so its type stays the same in the
// confirmation.
Json Attack(test::TestClient& player, const std::string& opponentId) {
  const Json reservation = player.Ok("REQUEST_BATTLE", Against(opponentId)).at("reservationData").at("reservationID");
  return player.Ok("CONFIRM_BATTLE_START", WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", reservation}}));
}

TEST(LadderTest, ANewcomerStartsBelowAHundredRivalsAndClimbsByWinning) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "level-cap"})");
  const auto before = Opponents(ada);
  ASSERT_EQ(before.size(), 6u);
  // A hundred rivals are there already, so the newcomer enters at 101.
  EXPECT_EQ(before.back().Rank, 101);
  EXPECT_EQ(ada.Refusal("REQUEST_BATTLE", Against("rival-1")), "opponent-out-of-reach");
  EXPECT_EQ(ada.Refusal("REQUEST_BATTLE", Against(before.back().PlayerId)), "challengeSelf");

  EXPECT_EQ(Attack(ada, before.front().PlayerId).at("dropTableDetails").at("groupCounterName"), "arena");
  // The winner takes the very rank that the beaten opponent held.
  EXPECT_EQ(Opponents(ada).back().Rank, before.front().Rank);

  // A set drops repeated names, so a size of 100 means that all of the top hundred are called
  // differently.
  std::set<std::string> names;
  for (const auto& top : FromJson<challenges::GetTopXResponse>(ada.Ok("GET_TOPX", R"({"entryCount": 100})")).Data)
    names.insert(top.Name);
  EXPECT_EQ(names.size(), 100u);
}

TEST(LadderTest, ABeatenPlayerDropsIsToldAndCanWatchTheBattle) {
  test::TestBackend backend;
  auto& bob = backend.NewPlayer(R"({"state": "past-tutorial", "level": 5})");
  // Read before Ada exists, so Bob has his place at 101 first. Her win pushes him down by one, to
  // 102, and his battle summary keeps 101 as the rank before.
  const std::string bobsId = Opponents(bob).back().PlayerId;
  auto& ada = backend.NewPlayer(R"({"state": "level-cap"})");

  const Json battle = Attack(ada, bobsId);
  EXPECT_EQ(Opponents(bob).back().Rank, 102);
  EXPECT_EQ(bob.TakePushes("PLAYER_ATTACKED").size(), 1u);
  EXPECT_EQ(bob.Ok("GET_BATTLE_SUMMARY_LIST").at("battleSummaryList").at(0).at("defender").at("rankBefore"), 101);
  EXPECT_TRUE(
      bob.Ok("GET_BATTLE", WriteJson(JsonObject{{"BATTLE_ID", battle.at("battleId")}})).at("battle").is_object());
}

TEST(LadderTest, TheArenaNeedsItsLevelAndAUseLeft) {
  test::TestBackend backend;
  // A new player starts at level 1, below what the arena asks for.
  EXPECT_EQ(backend.NewPlayer().Refusal("REQUEST_BATTLE", Against("rival-100")), "featureDisabled");

  auto& ada = backend.NewPlayer(R"({"state": "level-cap"})");
  // The condition does the work: it attacks until an answer reports that no use is left. That last
  // attack still succeeds, and the next reservation is the one refused.
  while (Attack(ada, "rival-100").at("dropTableDetails").at("usesLeft") != 0) {
  }
  EXPECT_EQ(ada.Refusal("REQUEST_BATTLE", Against("rival-100")), "no-uses-left");
}

}  // namespace
}  // namespace corvane::server

namespace corvane::server {
namespace {

TEST(LadderTest, ALadderKeptInOneDocumentIsTakenOverInItsOrder) {
  const platform::TemporaryFolder folder;
  {
    // The inner scope closes this database before the server opens the same folder.
    Database earlier(folder / "backend.db");
    // The first two are swapped, so a ladder rebuilt by number instead of taken over would put
    // rival-1 on top and fail.
    JsonArray ids{"rival-2", "rival-1"};
    for (int rank = 3; rank <= 100; ++rank) ids.emplace_back(fmt::format("rival-{}", rank));
    earlier.Begin();
    earlier.Write({"ArenaLadder", "default#0", ""}, WriteJson(JsonObject{{"ids", ids}}));
    earlier.Commit();
  }
  SimulatedClock clock;
  const auto server =
      std::make_shared<Server>(clock, ServerOptions{.DataFolder = folder.Path(), .AllowOperations = true});
  test::TestClient ada(clock, server, "device-of-the-ladder-that-moved");
  ada.SignIn();
  ada.Ok("prepare", R"({"state": "level-cap", "name": "Ada"})");

  const auto top = FromJson<challenges::GetTopXResponse>(ada.Ok("GET_TOPX", R"({"entryCount": 3})")).Data;
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].PlayerId, "rival-2");
  EXPECT_EQ(top[1].PlayerId, "rival-1");
  EXPECT_EQ(top[2].PlayerId, "rival-3");
  // Rank 101 shows that all hundred stored rivals were taken over, with none lost or doubled.
  EXPECT_EQ(Opponents(ada).back().Rank, 101);
}

}  // namespace
}  // namespace corvane::server
