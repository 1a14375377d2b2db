/*
 * Checks daily tasks, general tasks and the reward calendar through client requests on a
 * TestBackend. Each test builds its own backend, brings a player to a known state and level, and
 * moves the backend's clock by hand to cross days and months. Progress is read in two ways, from
 * the updates attached to the answer that caused it and from a later GET_TASKS. Several tests
 * compare "inspect" before and after a run of refusals to show that these change nothing.
 */
#include <gtest/gtest.h>

#include "support/json_matchers.h"
#include "support/test_backend.h"

namespace corvane::test {
namespace {

using namespace std::chrono_literals;

// The doubled braces come out of fmt as single ones, so only the amount is filled in.
std::string Credits(int amount) {
  return fmt::format(R"({{"rewards": [{{"type": "currency", "currencyType": "credits", "amount": {}}}]}})", amount);
}

Json Details(TestClient& client) {
  return client.Ok("GET_TASKS").at("taskDetails");
}

Json Month(TestClient& client) {
  return client.Ok("GET_CALENDAR_REWARDS").at("calenderRewards").at("currentMonth");
}

TEST(TasksBackend, DailiesOpenByLevelAndTheGiftsOfTheStartCountForNothing) {
  TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich"})");
  // Task 5 counts credits gained, as a later test shows, yet it stands at 0 here although the
  // player began rich. Task 6 is not open at this level.
  EXPECT_THAT(Details(ada), HasJson(R"({"nextLevelTask": 3, "dailyTasks": {"5": {"progress": 0}, "6": null}})"));
  ada.Ok("raise-level", R"({"level": 8})");
  EXPECT_THAT(Details(ada), HasJson(R"({"nextLevelTask": 0, "dailyTasks": {"9": {"taskID": 9}}})"));
}

TEST(TasksBackend, OnlyANewCharacterHasTheTutorialTaskToCollect) {
  TestBackend backend;
  EXPECT_EQ(backend.NewPlayer().Refusal("COLLECT_TASK_REWARD", R"({"taskID": 9999})"), "cannot-claim-reward");
  auto& ada = backend.NewPlayer(R"({"state": "new"})");
  EXPECT_THAT(ada.Ok("SYNC_PLAYER_STATE"),
              HasJson(R"({"generalTasks": {"generalTasks": {"9999": {"complete": true, "collected": false}}}})"));
  // The finished tutorial task is a general one and does not unlock a step of the daily reward.
  EXPECT_EQ(ada.Refusal("COLLECT_DAILY_REWARD", R"({"rewardIndex": 1})"), "cannot-claim-reward");
  EXPECT_THAT(ada.Ok("COLLECT_TASK_REWARD", R"({"taskID": 9999})"), HasJson(R"({"taskID": 9999})"));
}

TEST(TasksBackend, ProgressIsReportedOnTheAnswerThatCausedItButEarnedCreditsAreNot) {
  TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 5})");
  // The 1200 credits do advance task 5, but the answer keeps quiet about it; the next line finds
  // the progress by asking.
  EXPECT_THAT(ada.Ok("grant", Credits(1200)), HasJson(R"({"dailyTaskUpdated": null})"));
  EXPECT_THAT(Details(ada), HasJson(R"({"dailyTasks": {"5": {"progress": 1200, "complete": false}}})"));
  backend.Clock.Advance(6h);
  EXPECT_THAT(ada.Ok("CLAIM_SALARY", R"({"lbShortCode": "arenaLeaderboard"})"),
              HasJson(R"({"dailyTaskUpdated": [{"taskID": 8, "progress": 1, "isTaskComplete": true}]})"));
}

TEST(TasksBackend, ABattleCountsOnlyForTasksOfItsKindAndDismantlingStopsAtTheRequirement) {
  TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "level-cap"})");
  ada.Ok("assign-task", R"({"taskID": 101})");
  // A battle has to be reserved before it can be confirmed, and the id travels on under another
  // key. The single confirmation then advances both daily task 2 and the assigned general task
  // 101.
  const Json id = ada.Ok("reserve", R"({"opponent": "scouts"})").at("reservationData").at("reservationID");
  EXPECT_THAT(ada.Ok("CONFIRM_BATTLE_START", WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", id}})),
              HasJson(R"({"dailyTaskUpdated": [{"taskID": 2, "progress": 1, "isTaskComplete": false}],
                          "generalTaskUpdated": [{"taskID": 101, "progress": 1}]})"));
  // Three items are dismantled, but the progress reported is 1, since it stops at what the task
  // requires.
  EXPECT_THAT(ada.Ok("BULK_DISMANTLE", R"({"itemList": [{"itemID": 301, "level": 1, "count": 3}]})"),
              HasJson(R"({"dailyTaskUpdated": [{"taskID": 6, "progress": 1, "isTaskComplete": true}]})"));
}

TEST(TasksBackend, GeneralTasksComeWithTheLevelCountWithoutAnAssignmentAndPayOnce) {
  TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich"})");
  // Asks the server anew on each call, so every check sees the current state.
  const auto general = [&] { return ada.Ok("GET_TASKS", R"({"type": "general"})").at("generalTasks"); };
  EXPECT_THAT(general(), HasJson(R"({"101": {"progress": 0}, "104": {"taskID": 104}, "102": null, "108": null})"));

  ada.Ok("raise-level", R"({"level": 4})");
  EXPECT_THAT(general(), HasJson(R"({"102": {"progress": 0}, "108": {"taskID": 108}})"));
  EXPECT_EQ(ada.Refusal("COLLECT_TASK_REWARD", R"({"taskID": 102})"), "cannot-claim-reward");
  // Task 102 was never assigned; reaching level 4 opened it. The 30 items of one grant all count,
  // taking it from 0 to complete.
  EXPECT_THAT(ada.Ok("grant", R"({"rewards": [{"type": "item", "itemID": 711, "itemCount": 30}]})"),
              HasJson(R"({"generalTaskUpdated": [{"taskID": 102, "progress": 30, "isTaskComplete": true}]})"));
  ada.Ok("COLLECT_TASK_REWARD", R"({"taskID": 102})");
  // A collected general task stays in the list, marked as collected, and a second claim is
  // refused.
  EXPECT_THAT(general(), HasJson(R"({"102": {"collected": true}})"));
  EXPECT_EQ(ada.Refusal("COLLECT_TASK_REWARD", R"({"taskID": 102})"), "cannot-claim-reward");

  // A new day resets the dailies only.
  backend.Clock.Advance(24h);
  EXPECT_THAT(general(), HasJson(R"({"102": {"progress": 30, "collected": true}})"));
}

TEST(TasksBackend, RefusesWhatIsUnfinishedOrCollectedUntilTheNextDay) {
  TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich"})");
  constexpr auto Task = R"({"taskID": 1})";
  constexpr auto Step = R"({"rewardIndex": 1})";
  // The clock moves on after each pass, so the second day must begin with the task unfinished and
  // the step uncollected again.
  for (int day = 0; day < 2; ++day, backend.Clock.Advance(24h)) {
    EXPECT_EQ(ada.Refusal("COLLECT_TASK_REWARD", Task), "cannot-claim-reward");
    EXPECT_EQ(ada.Refusal("COLLECT_DAILY_REWARD", Step), "cannot-claim-reward");
    // Finishing a task this way costs 20 sparks, reported as a negative change. It has to come
    // before the two collections, which were refused just above.
    EXPECT_THAT(ada.Ok("AUTOCOMPLETE_DAILY_TASK", Task), HasJson(R"({"taskID": 1, "dBalance": {"sparks": -20}})"));
    ada.Ok("COLLECT_TASK_REWARD", Task);
    ada.Ok("COLLECT_DAILY_REWARD", Step);

    // Taken after the successful collections, so the comparison below shows that no refusal
    // charges or pays anything.
    const Json before = ada.Ok("inspect");
    EXPECT_EQ(ada.Refusal("AUTOCOMPLETE_DAILY_TASK", Task), "cannot-complete-task");
    EXPECT_EQ(ada.Refusal("AUTOCOMPLETE_DAILY_TASK", R"({"taskID": 9})"), "cannot-complete-task");
    EXPECT_EQ(ada.Refusal("COLLECT_TASK_REWARD", Task), "cannot-claim-reward");
    // Step 1 is already collected, and steps 0 and 3 cannot be claimed either.
    for (const auto* step : {Step, R"({"rewardIndex": 0})", R"({"rewardIndex": 3})"})
      EXPECT_EQ(ada.Refusal("COLLECT_DAILY_REWARD", step), "cannot-claim-reward") << step;
    EXPECT_EQ(ada.Ok("inspect"), before);
  }
}

TEST(CalendarBackend, RefusesFutureDaysASecondCollectionAndThePassTrackWithoutThePass) {
  TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 2})");
  // This request is accepted even when nothing is collected; the refusal is a key inside the
  // answer. Checking it with Refusal would therefore miss it.
  const auto collects = [&](int index, std::string_view track) {
    const auto attributes = fmt::format(R"({{"rewardIndex": {}, "rewardType": "{}"}})", index, track);
    return !ada.Ok("COLLECT_CALENDAR_REWARD", attributes).as_object().contains("calender-reward-invalid");
  };
  EXPECT_TRUE(collects(0, "calendar"));

  const Json before = ada.Ok("inspect");
  // Index 0 is already collected and 1 is a day not yet played. The list counts from zero, so -1
  // and 31 lie outside even the longest month.
  for (const int index : {-1, 0, 1, 31}) EXPECT_FALSE(collects(index, "calendar")) << index;
  EXPECT_FALSE(collects(0, "battlePass"));
  EXPECT_FALSE(collects(0, "other"));
  EXPECT_EQ(ada.Ok("inspect"), before);

  constexpr auto Pass = R"({"rewards": [{"type": "calendarPass"}]})";
  ada.Ok("grant", Pass);
  EXPECT_EQ(ada.Refusal("grant", Pass), "calendar-pass-owned");
  // Each track remembers its own collections: day 0 is still open here although the calendar track
  // has paid it.
  EXPECT_TRUE(collects(0, "battlePass"));
  EXPECT_FALSE(collects(0, "battlePass"));
}

TEST(CalendarBackend, CountsDaysPlayedAndBeginsAgainEachMonth) {
  TestBackend backend;
  auto& ada = backend.NewPlayer();
  // The player has now played on two days of March, the first and the thirtieth, so indexes 0 and
  // 1 are valid. One day is left, which can still reach index 2, while index 3 is out of reach and
  // counts as expired.
  backend.Clock.Advance(std::chrono::days(29));
  const Json march = Month(ada);
  ASSERT_EQ(march.at("dateList").as_array().size(), 31);
  EXPECT_THAT(march.at("dateList").at(1), HasJson(R"({"isValid": true})"));
  EXPECT_THAT(march.at("dateList").at(2), HasJson(R"({"isValid": false, "isExpired": false})"));
  EXPECT_THAT(march.at("dateList").at(3), HasJson(R"({"isExpired": true})"));

  // Stops two seconds before the reset, where it must still be March; months count from zero, so
  // March is 2. The next two seconds land exactly on the change.
  backend.Clock.Advance(std::chrono::seconds(march.at("timeToReset").as_int64() - 2));
  EXPECT_EQ(Month(ada).at("monthIndex"), 2);
  backend.Clock.Advance(2s);
  const Json april = Month(ada);
  EXPECT_EQ(april.at("monthIndex"), 3);
  EXPECT_EQ(april.at("dateList").as_array().size(), 30);
  // The days played in March do not carry over: this is the first one in April, so index 1 is
  // closed again.
  EXPECT_THAT(april.at("dateList").at(1), HasJson(R"({"isValid": false})"));
}

}  // namespace
}  // namespace corvane::test
