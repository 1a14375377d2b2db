/*
 * Runs the leaderboard controller against a test backend and checks what the callers of a list are
 * told and what becomes of the player's own position. A test asks for a list, answers or fails the
 * last request by hand, then reads the recorded deliveries, failures and signals. These records
 * add up over a whole test, so the expected sizes are running totals.
 */
#include "game/challenges/arena/leaderboard_controller.h"

#include <gmock/gmock.h>

#include "../../app/shell_fixture.h"
#include "../../items/items_fixture.h"
#include "core/lifecycle.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/backend_signals.h"
#include "game/backend/model/player_account.h"
#include "game/challenges/model/rank_change_signal.h"

namespace corvane::challenges {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What a list's delivery said: its ranks by player, and whether it came from the cache.
struct Delivery {
  std::vector<std::string> Players;
  bool IsCache = false;
};

struct LeaderboardControllerTest : test::ItemsFixture {
  LeaderboardControllerTest() {
    container->Bind<test::SilentAnalyticsPlayer>().As<app::IAnalyticsPlayer>();
    container->Bind<app::AnalyticsController>().As<app::IAnalyticsController>();
    container->Bind<backend::CharacterController>().As<backend::ICharacterController, IInitializable>();
    container->Bind<LeaderboardController>().As<ILeaderboardController>();
    // The cast is to a reference, so a controller that is not IInitializable throws std::bad_cast
    // here instead of being skipped. It is initialized before the account signal below is fired.
    dynamic_cast<IInitializable&>(Get<backend::ICharacterController>()).Initialize();
    // The id matches one entry of Answer, and the expected rank changes and positions rest on that
    // match.
    bus.Fire(FromJsonText<Shared<backend::PlayerAccount>>(R"({"playerID": "me"})"));
  }

  ILeaderboardController& Leaderboard() { return Get<ILeaderboardController>(); }

  // The returned type is the controller's callback, not the Delivery record above. Every listener
  // made here appends to the same deliveries.
  ILeaderboardController::Delivery Listener() {
    return {this, [this](const std::vector<Position>& positions, bool isCache) {
              Delivery& delivery = deliveries.emplace_back(Delivery{.IsCache = isCache});
              for (const Position& position : positions) delivery.Players.push_back(position.PlayerId);
            }};
  }
  Callback<void()> OnFailure() {
    return {this, [this] { ++failures; }};
  }
  // The index is taken after a round of frames, so a request sent during them counts as the last
  // one. With no request at all, size() - 1 would wrap around.
  void FailLast() {
    Frames();
    backend->Answer(backend->Requests.size() - 1, "", R"({"error": "timeout"})");
    Frames();
  }

  /// Ranks 3, 1, 1 and 2, the player third.
  static constexpr std::string_view Answer = R"({"data": [
    {"userId": "c", "playerRank": 3}, {"userId": "a", "playerRank": 1}, {"userId": "me", "playerRank": 1},
    {"userId": "b", "playerRank": 2}]})";

  std::vector<Delivery> deliveries;
  int failures = 0;
  // Members are built before the constructor's body runs, so these two already listen when the
  // account signal is fired there.
  test::Heard<RankChangeSignal> rankChanges{bus};
  test::Heard<backend::UnhandledErrorSignal> errors{bus};
};

TEST_F(LeaderboardControllerTest, TheTopListComesFromTheCacheFirstOnceThereIsOne) {
  Leaderboard().RefreshTop25(Listener());
  AnswerLast(Answer);
  ASSERT_EQ(deliveries.size(), 1u);
  // The entries arrive as c, a, me, b with ranks 3, 1, 1, 2. A sort that is not stable could put
  // "me" before "a".
  EXPECT_THAT(deliveries[0].Players, ElementsAre("a", "me", "b", "c")) << "equal ranks keep their order";
  EXPECT_FALSE(deliveries[0].IsCache);
  ASSERT_EQ(rankChanges.All.size(), 1u);
  EXPECT_EQ(Leaderboard().CurrentPosition()->Rank, 1);

  Leaderboard().RefreshTop25(Listener());
  // Nothing has been answered yet: the cached copy is handed over within the call, and the answer
  // then makes a third delivery.
  ASSERT_EQ(deliveries.size(), 2u);
  EXPECT_TRUE(deliveries[1].IsCache);
  AnswerLast(R"({"data": []})");
  ASSERT_EQ(deliveries.size(), 3u);
  EXPECT_THAT(deliveries[2].Players, IsEmpty());
  EXPECT_FALSE(deliveries[2].IsCache);
  EXPECT_EQ(rankChanges.All.size(), 1u) << "an answer without the player changes nothing of the player's";
}

TEST_F(LeaderboardControllerTest, OpponentsAreAlwaysAskedForAndAListWithoutCallbackStillCounts) {
  Leaderboard().GetOpponents({});
  AnswerLast(Answer);
  EXPECT_EQ(rankChanges.All.size(), 1u);
  Leaderboard().GetOpponents(Listener());
  // Unlike the top list, the opponents answered a moment ago are not handed over early.
  EXPECT_THAT(deliveries, IsEmpty());
  AnswerLast(Answer);
  ASSERT_EQ(deliveries.size(), 1u);
  EXPECT_THAT(deliveries[0].Players, ElementsAre("a", "me", "b", "c"));
  EXPECT_EQ(backend->Requests.back().Data.at("entryCount"), LeaderboardController::DefaultSpots);
}

TEST_F(LeaderboardControllerTest, AFailedListIsShownOnceAndLetsTheScreenGoOn) {
  Leaderboard().RefreshTop25(Listener());
  AnswerLast(Answer);
  Leaderboard().RefreshTop25(Listener(), OnFailure());
  FailLast();
  Leaderboard().GetOpponents(Listener(), OnFailure());
  FailLast();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(errors.All.size(), 2u) << "the player is told of each";
  // The failed opponents request adds no delivery, not even an empty one.
  EXPECT_EQ(deliveries.size(), 2u) << "the first answer and the cached copy";
  EXPECT_EQ(Leaderboard().CurrentPosition()->Rank, 1);

  Leaderboard().RefreshTop25(Listener());
  EXPECT_TRUE(deliveries.back().IsCache) << "the cache survives a failure";
}

TEST_F(LeaderboardControllerTest, AChangeOfCharacterForgetsTheListsButKeepsAPosition) {
  Leaderboard().RefreshTop25(Listener());
  AnswerLast(Answer);
  Get<backend::ICharacterController>().SyncCharacterData({});
  ASSERT_TRUE(Leaderboard().CurrentPosition());
  EXPECT_EQ(Leaderboard().CurrentPosition()->PlayerId, "me") << "as the character keeps it";
  Leaderboard().RefreshTop25(Listener());
  // The new request is still unanswered, so a list kept from before would have shown up as a
  // second delivery at once.
  EXPECT_EQ(deliveries.size(), 1u) << "no cached list is delivered";
}

}  // namespace
}  // namespace corvane::challenges
