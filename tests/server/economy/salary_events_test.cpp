/*
 * Follows the arena salary over time by moving the test backend's clock. Clips of four hours fill
 * one after another into a limited number of slots, each paid by the rank the player held, and
 * claiming empties the full ones. Beating a rival changes the rank, and a freeze keeps the old
 * rank for a number of clips. In these tests a clip at rank 101 brings 150 credits, from which the
 * expected sums follow.
 */
#include <gtest/gtest.h>

#include "support/json_matchers.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using test::HasJson;

constexpr std::string_view Arena = R"({"lbShortCode": "arenaLeaderboard"})";

// Doubled braces are fmt's way of writing a literal brace; the single pair takes the number of
// clips.
std::string Freeze(int clips) {
  return fmt::format(R"({{"lbShortCode": "arenaLeaderboard", "freezeDuration": {}}})", clips);
}

Json Details(test::TestClient& player) {
  return player.Ok("GET_SALARY_DETAILS", Arena).at("rewards");
}

// Reserves the battle and then confirms it with the id from the first answer. The rank moves with
// the confirmation: after beating rival-99 the player's clips show rank 99.
void Beat(test::TestClient& player, std::string_view rival) {
  const Json answer =
      player.Ok("REQUEST_BATTLE", WriteJson(JsonObject{{"OPP_PLAYER_ID", rival}, {"OPP_PLAYER_RANK", 1}}));
  player.Ok("CONFIRM_BATTLE_START",
            WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", answer.at("reservationData").at("reservationID")}}));
}

TEST(SalaryEventsTest, ClipsFillUpToTheSlotsAndAreClaimedOnce) {
  test::TestBackend backend;
  EXPECT_EQ(backend.NewPlayer().Refusal("GET_SALARY_DETAILS", Arena), "featureDisabled");
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 5})");
  EXPECT_THAT(Details(ada), HasJson(R"({"clipsUnlockedByPlayer": 4, "clips": [{"rank": 101}, {"isOwned": true}]})"));

  backend.Clock.Advance(5h);
  // Two clips at 150: one is full from the start and one filled after four of the five hours.
  EXPECT_THAT(ada.Ok("CLAIM_SALARY", Arena), HasJson(R"({"dBalance": {"credits": 300, "sparks": 2}})"));
  EXPECT_EQ(ada.Refusal("CLAIM_SALARY", Arena), "clip-segement-error");
  const Json claimed = Details(ada);
  EXPECT_THAT(claimed, HasJson(R"({"totalRewards": {"balances": {"credits": 0, "sparks": 0}}, "clips": [{}]})"));
  // The fifth hour is not lost by claiming: one hour of four is 25 percent.
  EXPECT_NEAR(claimed.at("clips").at(0).at("percentFilled").to_number<double>(), 25, 0.1);

  // The time during which every slot was full counts for nothing, not even for a slot that opens later.
  backend.Clock.Advance(std::chrono::days(30));
  ada.Ok("raise-level", R"({"level": 12})");
  // Four slots at 150 make 600. The fifth slot, opened by level 12 just before, adds nothing.
  EXPECT_THAT(ada.Ok("CLAIM_SALARY", Arena), HasJson(R"({"dBalance": {"credits": 600}})"));
  const Json later = Details(ada);
  EXPECT_EQ(later.at("clipsUnlockedByPlayer"), 5);
  // The slots were full until this claim, so the next clip starts from zero.
  EXPECT_NEAR(later.at("clips").at(0).at("percentFilled").to_number<double>(), 0, 0.1);
}

TEST(SalaryEventsTest, AClipIsPaidAtTheRankHeldWhenItFilled) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 5})");
  // The answer is not needed, but as in the neighbouring tests the salary is asked for before the
  // clock moves.
  Details(ada);
  backend.Clock.Advance(5h);
  Beat(ada, "rival-99");
  backend.Clock.Advance(4h);
  // The clip full at the start and the one filled at hour 4 keep rank 101. The third fills at hour
  // 8, after the win at hour 5, and the fourth is still filling. The total is 150 + 150 + 200 =
  // 500.
  EXPECT_THAT(Details(ada), HasJson(R"({"clips": [{"rank": 101}, {"rank": 101}, {"rank": 99}, {"rank": 99}],
      "totalRewards": {"balances": {"credits": 500}}})"));
}

TEST(SalaryEventsTest, AFreezeHoldsTheRankForItsClips) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 5})");
  // Takes the clip that is full from the start, so that all four slots are empty when the freeze
  // begins.
  ada.Ok("CLAIM_SALARY", Arena);
  EXPECT_EQ(ada.Refusal("FREEZE_SALARY", Freeze(7)), "client-invalid-data-submitted");
  EXPECT_THAT(ada.Ok("FREEZE_SALARY", Freeze(6)), HasJson(R"({"dBalance": {"sparks": -10}})"));
  EXPECT_EQ(ada.Refusal("FREEZE_SALARY", Freeze(6)), "lb-already-frozen");

  Beat(ada, "rival-99");
  const Json frozen = Details(ada);
  EXPECT_THAT(frozen, HasJson(R"({"isFrozen": true, "clips": [{"rank": 101, "freezeDetails": {"isFrozen": true}}]})"));
  // Six clips were bought and the first of them is already filling, which leaves 5.
  EXPECT_EQ(frozen.at("remainingFreezeTime").to_number<double>(), 5);

  // The four slots take four of the six frozen clips, all paid at the frozen rank; the other two follow.
  backend.Clock.Advance(24h);
  // Twenty-four hours would be six clips, but only four fit: 4 * 150 = 600.
  EXPECT_THAT(ada.Ok("CLAIM_SALARY", Arena), HasJson(R"({"dBalance": {"credits": 600}})"));
  EXPECT_THAT(Details(ada), HasJson(R"({"isFrozen": true})"));
  backend.Clock.Advance(8h);
  // The last two frozen clips take eight hours and still pay 150 each. After them the rank of 99
  // counts.
  EXPECT_THAT(ada.Ok("CLAIM_SALARY", Arena), HasJson(R"({"dBalance": {"credits": 300}})"));
  EXPECT_THAT(Details(ada), HasJson(R"({"isFrozen": false, "clips": [{"rank": 99}]})"));
}

TEST(SalaryEventsTest, TheRewardTableIsTheContentsWithAllFourParts) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 5})");
  // This event names the leaderboard in leaderboardShortCode, not lbShortCode as the others do.
  // The 14400 seconds are the four hours of a clip.
  EXPECT_THAT(ada.Ok("GET_SALARY_REWARD_TABLE", R"({"leaderboardShortCode": "arenaLeaderboard"})"),
              HasJson(R"({"salaryDetails": {"clipDuration": {"clipDuration": 14400}, "clipSegments": {},
                  "clipDetails": {}, "freezeCosts": {}}})"));
  EXPECT_EQ(ada.Refusal("GET_SALARY_REWARD_TABLE", R"({"leaderboardShortCode": "other"})"), "invalid-lb-id");
}

}  // namespace
}  // namespace corvane::server
