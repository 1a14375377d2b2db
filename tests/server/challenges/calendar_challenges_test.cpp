/*
 * Plays a week of calendar challenges against a test backend through the same events a client
 * sends. Each test gets its own backend and player, so clock and progress never pass from one test
 * to the next. A fight is two requests, accepting the challenge and then confirming the
 * reservation it returned, and a win is what lets the following stage be unlocked. The tests then
 * check what the answers report, what a refusal leaves behind and how progress ends when the clock
 * moves on.
 */
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/challenges/model/calendar_responses.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

// The journeys' clock starts on a Monday, whose first ladder is 201; its stages are 2011 to 2015.
constexpr int Ladder = 201;
// Serves to build an id that disagrees with its stage: StageOne + 1 is 2012, the second stage,
// sent with stageIndex 0.
constexpr int StageOne = 2011;

class CalendarChallengeEventsTest : public testing::Test {
 protected:
  // The index counts from 0 but the last digit of the id counts from 1, so Stage(1) asks for 201 *
  // 10 + 1 + 1 = 2012 with stageIndex 1. Both must name the same stage or the request is refused.
  static std::string Stage(int stage, int ladder = Ladder, int amount = 1) {
    return WriteJson(
        JsonObject{{"challengeID", ladder * 10 + stage + 1},
                   {"amount", amount},
                   {"calendarChallengeDetails", JsonObject{{"calendarChallengeID", ladder}, {"stageIndex", stage}}}});
  }

  // Returns the answer to the confirmation, which carries the stars won. The reservation comes
  // from the accepting answer, so the two requests cannot change places.
  Json Fight(int stage) {
    const Json reservation = ada.Ok("ACCEPT_CHALLENGE", Stage(stage)).at("reservationData").at("reservationID");
    return ada.Ok("CONFIRM_BATTLE_START", WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", reservation}}));
  }

  challenges::CalendarChallengeDetails Details() {
    return *FromJson<challenges::GetCalendarChallengesResponse>(ada.Ok("GET_CALENDAR_CHALLENGES")).Details;
  }

  // Must stay above ada, which is a reference obtained from it: members are initialised in the
  // order of their declaration.
  test::TestBackend backend;
  // Level 8 is enough to fight ladder 201 and too low for ladder 205, which the refusals rely on.
  test::TestClient& ada = backend.NewPlayer(R"({"state": "rich", "level": 8})");
};

TEST_F(CalendarChallengeEventsTest, AWeekOfDaysWithTodaysProgress) {
  const auto details = Details();
  ASSERT_EQ(details.UpcomingCalendar.size(), 7U);
  // Dates are numbers written year, month, day: 20270301 is 1 March 2027, and the seventh day is
  // 20270307.
  EXPECT_EQ(details.DateChecked, 20270301);
  EXPECT_EQ(details.UpcomingCalendar[0].Date, 20270301);
  EXPECT_EQ(details.UpcomingCalendar[6].Date, 20270307);
  for (const auto& day : details.UpcomingCalendar) EXPECT_FALSE(day.CalendarChallengeIDs.empty());

  const auto& today = details.UpcomingCalendar[0].CalendarChallengeIDs;
  // Status is given for today's ladders alone, not for the whole week. The sizes are asserted
  // before index 0 is read.
  ASSERT_EQ(details.CalendarChallengeStatus.size(), today.size());
  const auto& first = details.CalendarChallengeStatus[0];
  EXPECT_EQ(first.CalendarChallengeId, today[0]);
  EXPECT_EQ(first.HighestUnlockedStage, 0);
  EXPECT_EQ(first.StarsAwarded, std::vector<int>(5, 0));
  ASSERT_EQ(first.EnemyPower.size(), 5U);
  // The enemies' power is given per stage, and the last stage must be stronger than the first.
  EXPECT_LT(first.EnemyPower[0], first.EnemyPower[4]);
}

TEST_F(CalendarChallengeEventsTest, AWinLetsThePlayerUnlockTheNextStage) {
  // Before any win both ways forward are shut: the second stage can be neither unlocked nor
  // accepted.
  EXPECT_EQ(ada.Refusal("UNLOCK_CALENDAR_CHALLENGE_STAGE", R"({"calendarChallengeID": 201})"),
            "calendar-challenge-stage-locked");
  EXPECT_EQ(ada.Refusal("ACCEPT_CHALLENGE", Stage(1)), "calendar-challenge-stage-locked");

  const Json won = Fight(0);
  const Json& stars = won.at("calendarChallengeStarsStatusUpdate");
  EXPECT_EQ(stars.at("calendarChallengeID"), Ladder);
  EXPECT_EQ(stars.at("stageIndex"), 0);
  EXPECT_EQ(stars.at("previousStarsAwarded"), 0);
  // The win only makes the next stage unlockable. It opens with the separate unlock request below.
  EXPECT_EQ(stars.at("nextStageUnlockable"), true);
  EXPECT_GT(stars.at("currentStarsAwarded").as_int64(), 0);
  EXPECT_EQ(won.at("dropTableDetails").at("usesLeft"), 2);

  const Json unlocked = ada.Ok("UNLOCK_CALENDAR_CHALLENGE_STAGE", R"({"calendarChallengeID": 201})");
  EXPECT_EQ(unlocked.at("calendarChallengeDetails").at("highestUnlockedStage"), 1);
  // Asked for again, to see that the unlock was kept and not just reported in its own answer.
  EXPECT_EQ(Details().CalendarChallengeStatus[0].HighestUnlockedStage, 1);
  // The second stage is now open but not won, so the third cannot be unlocked yet.
  EXPECT_EQ(ada.Refusal("UNLOCK_CALENDAR_CHALLENGE_STAGE", R"({"calendarChallengeID": 201})"),
            "calendar-challenge-stage-locked");
  ada.Ok("ACCEPT_CHALLENGE", Stage(1));
}

TEST_F(CalendarChallengeEventsTest, RefusalsChangeNothing) {
  // The whole state is taken once before all the cases and compared once after them, so a trace
  // left by any refusal fails the test.
  const Json before = ada.Ok("inspect");
  struct Case {
    std::string Event;
    std::string Attributes;
    std::string Code;
  };
  // The last two cases are malformed rather than forbidden: one pairs id 2012 with stageIndex 0,
  // the other asks for stageIndex 7 on a ladder of five stages. AUTO_WIN is refused because this
  // player has no stars on the stage.
  const std::vector<Case> cases{
      // Ladder 202 runs on Tuesdays.
      {"ACCEPT_CHALLENGE", Stage(0, 202), "calendar-challenge-not-today"},
      {"UNLOCK_CALENDAR_CHALLENGE_STAGE", R"({"calendarChallengeID": 202})", "calendar-challenge-not-today"},
      // Ladder 205 asks for level 12.
      {"ACCEPT_CHALLENGE", Stage(0, 205), "calendar-challenge-requirements-not-met"},
      {"AUTO_WIN", Stage(0), "auto-win-needs-three-stars"},
      {"ACCEPT_CHALLENGE",
       WriteJson(
           JsonObject{{"challengeID", StageOne + 1},
                      {"calendarChallengeDetails", JsonObject{{"calendarChallengeID", Ladder}, {"stageIndex", 0}}}}),
       "client-invalid-data-submitted"},
      {"ACCEPT_CHALLENGE", Stage(7), "client-invalid-data-submitted"}};
  for (const Case& refused : cases)
    EXPECT_EQ(ada.Refusal(refused.Event, refused.Attributes), refused.Code) << refused.Attributes;
  EXPECT_EQ(ada.Ok("inspect"), before);
}

TEST_F(CalendarChallengeEventsTest, AnEmptyCounterRefusesTheFightUntilARefill) {
  // Empties the counter directly, without fighting until it runs out.
  ada.Ok("spend-uses", R"({"counter": "dailyChallenge"})");
  EXPECT_EQ(ada.Refusal("ACCEPT_CHALLENGE", Stage(0)), "no-uses-left");
  ada.Ok("RESET_DROP_COUNTER", R"({"counterName": "dailyChallenge", "costEstimate": {"amount": 40}})");
  ada.Ok("ACCEPT_CHALLENGE", Stage(0));
}

TEST_F(CalendarChallengeEventsTest, ProgressEndsWithTheDay) {
  // Stars and an unlocked stage are earned first, so that the zeros expected below show a reset
  // and not an untouched ladder.
  Fight(0);
  ada.Ok("UNLOCK_CALENDAR_CHALLENGE_STAGE", R"({"calendarChallengeID": 201})");
  backend.Clock.Advance(std::chrono::days(3));
  // Thursday runs ladder 201 again, from its start.
  const auto details = Details();
  EXPECT_EQ(details.DateChecked, 20270304);
  // Looked up by id, since ladder 201 need not come first among Thursday's ladders.
  const auto again = std::ranges::find(details.CalendarChallengeStatus, 201,
                                       &challenges::CalendarChallengeStatus::CalendarChallengeId);
  // Has to be an ASSERT: the iterator is dereferenced next.
  ASSERT_NE(again, details.CalendarChallengeStatus.end());
  EXPECT_EQ(again->HighestUnlockedStage, 0);
  EXPECT_EQ(again->StarsAwarded, std::vector<int>(5, 0));
}

TEST_F(CalendarChallengeEventsTest, APlayerStateSyncCarriesTheSameDetails) {
  const Json synced = ada.Ok("SYNC_PLAYER_STATE").at("calendarChallenges");
  EXPECT_EQ(synced, ada.Ok("GET_CALENDAR_CHALLENGES").at("calendarChallengeDetails"));
}

}  // namespace
}  // namespace corvane::server
