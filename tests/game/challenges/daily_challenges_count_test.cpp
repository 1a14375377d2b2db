#include <gmock/gmock.h>

#include "../app/shell_fixture.h"
#include "../items/items_fixture.h"
#include "game/backend/account/account_signals.h"
#include "game/backend/account/i_character_controller.h"
#include "game/backend/model/sync_player_state_response.h"
#include "game/backend/script_messages.h"
#include "game/challenges/model/mission_signals.h"
#include "game/challenges/tasks/mission_controller.h"
#include "support/log_capture.h"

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

// No screen shows the days of daily challenges that a sync carries, so no badge counts them and stars for them
// announce nothing.
TEST_F(DailyChallengesCountTest, DailyChallengesThatNoScreenShowsAreNotCounted) {
  Sync(R"([
    {"date": 1, "isCurrentDate": true, "challenges": [
      {"challengeId": 7, "currStars": 1, "isComplete": true},
      {"challengeId": 9, "isComplete": true}]}])");
  EXPECT_EQ(Missions().CollectibleDailyChallenges(), 0);
  Stars(7, 2);
  EXPECT_EQ(announced, 0);
}

// A pushed challenge completion is read a frame after it arrives, and one that cannot be read is logged; a sign-out
// takes every listener of the message away, the quest service's too.
TEST_F(DailyChallengesCountTest, ChallengeCompletionsAreReadAFrameLaterAndForgottenAtSignOut) {
  const test::LogCapture log;
  backend::DeliverMessage({.ExtCode = std::string(backend::PushCodes::ChallengeComplete),
                           .Data = ParseJson(R"({"challengeID": "seven"})").as_object()});
  EXPECT_TRUE(log.Texts(LogType::Error).empty());
  Frames(2);
  EXPECT_THAT(log.Texts(LogType::Error),
              testing::ElementsAre(
                  testing::StartsWith("MissionController: Failed to deserialize challenge complete message. ("),
                  testing::StartsWith("MissionController: QuestCompletedMessage is null (")));

  int heard = 0;
  backend::ScriptMessage_CHALLENGE_COMPLETE::Listener() += {this, [&](const auto&) { ++heard; }};
  bus.Fire(backend::PlayerLoggedOutSignal{});
  backend::DeliverMessage({.ExtCode = std::string(backend::PushCodes::ChallengeComplete)});
  Frames(2);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(log.Texts(LogType::Error).size(), 2U);
}

// The tasks held belong to the character on the server that the account has left, so a switch forgets them, and no
// count offers them any more.
TEST_F(DailyChallengesCountTest, ASwitchOfServerForgetsTheTasksHeld) {
  bus.Fire(FromJsonText<Shared<backend::SyncPlayerStateResponse>>(R"({
    "dailyTasks": {"dailyTasks": {"a": {"taskID": 1, "progress": 4, "requirement": 4, "complete": true},
                                  "b": {"taskID": 2, "progress": 1, "requirement": 4}}},
    "generalTasks": {"generalTasks": {"c": {"taskID": 3, "progress": 2, "requirement": 2, "complete": true}}}})"));
  ASSERT_EQ(Missions().CollectibleDailyTasks(), 1);
  ASSERT_EQ(Missions().IncompleteDailies(), 1);
  ASSERT_EQ(Missions().CollectibleGeneralTasks(), 1);

  Get<backend::ICharacterController>().OnSegmentSwitched("EU2");
  EXPECT_EQ(Missions().CollectibleDailyTasks(), 0);
  EXPECT_EQ(Missions().IncompleteDailies(), 0);
  EXPECT_EQ(Missions().CollectibleGeneralTasks(), 0);
}

}  // namespace
}  // namespace corvane::challenges
