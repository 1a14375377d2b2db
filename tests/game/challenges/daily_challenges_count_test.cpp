#include <gmock/gmock.h>

#include "../app/shell_fixture.h"
#include "../items/items_fixture.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/challenges/model/mission_signals.h"
#include "game/challenges/tasks/mission_controller.h"

namespace corvane::challenges {
namespace {

struct DailyChallengesCountTest : test::ItemsFixture {
  DailyChallengesCountTest() {
    BindPlayerServices();
    container->Bind<MissionController>().As<IMissionController>();
    Missions().OnChallengeReceived += {this, [this](const auto&) { ++announced; }};
  }

  IMissionController& Missions() { return Get<IMissionController>(); }

  void Sync(std::string_view days) {
    bus.Fire(FromJsonText<Shared<backend::SyncPlayerStateResponse>>(fmt::format(R"({{"challenges": {}}})", days)));
  }

  void Stars(int challenge, int stars) {
    MissionProgressChangedSignal signal;
    signal.ChallengeStarsAwarded = MakeShared<quests::ChallengeStarsAwarded>();
    signal.ChallengeStarsAwarded->ChallengeID = challenge;
    signal.ChallengeStarsAwarded->SentStars = stars;
    bus.Fire(signal);
  }

  int announced = 0;
};

TEST_F(DailyChallengesCountTest, TodaysDaysWithACompleteUncollectedChallengeCountOnce) {
  EXPECT_EQ(Missions().CollectibleDailyChallenges(), 0);
  Sync(R"([
    {"date": 1, "isCurrentDate": true, "challenges": [
      {"challengeId": 7, "currStars": 1, "isComplete": true},
      {"challengeId": 8, "isComplete": true, "isCollected": true},
      {"challengeId": 9, "isComplete": true}]},
    {"date": 2, "isCurrentDate": false, "challenges": [{"challengeId": 10, "isComplete": true}]},
    {"date": 3, "isCurrentDate": true, "challenges": []}])");
  EXPECT_EQ(Missions().CollectibleDailyChallenges(), 1);

  Stars(7, 1);
  Stars(10, 3);
  EXPECT_EQ(announced, 0);
  Stars(7, 2);
  EXPECT_EQ(announced, 1);

  Sync("[]");
  EXPECT_EQ(Missions().CollectibleDailyChallenges(), 0);
}

}  // namespace
}  // namespace corvane::challenges
