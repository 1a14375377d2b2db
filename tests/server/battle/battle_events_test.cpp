/*
 * Follows a battle from its reservation to the stored record, using client requests against a test
 * backend. A reservation names the opponent, may be looked at, and is used up by the confirmation
 * that fights the battle and returns its result. Other tests cover the ways in which a reservation
 * stops being valid. One test stands apart from the requests and checks how a squad's units are
 * read from the content and written back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/battle/flow/model/battle_responses.h"
#include "server/battle/battles.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

class BattleEventsTest : public testing::Test {
 protected:
  /// The attributes that name a new reservation.
  static std::string Reserve(test::TestClient& player, std::string_view opponent = "scouts") {
    const Json answer = player.Ok("reserve", WriteJson(JsonObject{{"opponent", opponent}}));
    return WriteJson(JsonObject{{"BATTLE_RESERVATION_ID", answer.at("reservationData").at("reservationID")},
                                {"returnJSON", "true"}});
  }

  // Must stay above the player: members are initialised in this order, and the player is a
  // reference that the backend hands out.
  test::TestBackend backend;
  test::TestClient& ada = backend.NewPlayer();
};

// The content's squads keep their units as text: they come back as the records that they were read as, and a faulty
// one is still found, and named, when the content is read.
TEST(ContentUnitsTest, KeepTheirTextComeBackWholeAndAreCheckedAsTheyAreRead) {
  // The second unit has neither pilot nor location, so the comparisons below also cover fields
  // that are left out.
  const Json units = ParseJson(R"([{"guardID": {"itemID": 53, "level": 2}, "pilotID": {"itemID": 13, "level": 1},
                                     "locationData": {"0": {"row": 1, "col": 2}}},
                                    {"guardID": {"itemID": 54, "level": 1}}])");
  const auto opponent = FromJson<Opponent>(JsonObject{{"name", "scouts"}, {"units", units}});
  const std::vector<guards::Unit> records = opponent.Units.Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Locations.at(0).Column, 2);
  EXPECT_EQ(WriteJson(ToJson(records)), WriteJson(ToJson(FromJson<std::vector<guards::Unit>>(units))));
  // Writing the opponent gives back the units as they were read; defaults for the missing fields
  // must not appear.
  EXPECT_EQ(WriteJson(ToJson(opponent).at("units")), WriteJson(units));

  try {
    std::ignore = FromJson<Opponent>(ParseJson(R"({"name": "broken", "units": [{"guardID": "none"}]})"));
    // Reached only if the read did not throw, which would otherwise let the test pass without
    // checking anything.
    ADD_FAILURE() << "a faulty unit was read";
  } catch (const JsonError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("units"));
  }
}

TEST_F(BattleEventsTest, AReservedBattleShowsItsOpponentIsFoughtOnceAndCanBeFetchedAgain) {
  const std::string reservation = Reserve(ada);
  // Looking at the opponent does not use up the reservation: the confirmation below still accepts
  // it.
  const Json squad = ada.Ok("GET_OPPONENT_BATTLE_SQUAD", reservation).at("defensive-squad");
  EXPECT_EQ(squad.at("isPIBS"), true);
  EXPECT_TRUE(squad.at("units").at(0).at("stats").is_object());

  const Json answer = ada.Ok("CONFIRM_BATTLE_START", reservation);
  const auto response = FromJson<battle::ConfirmBattleStartResponse>(answer);
  // Team 0 is the attacker, here the player, and a clear win earns all three stars.
  EXPECT_EQ(response.WinningTeam, 0);
  EXPECT_EQ(response.ChallengeStarsAwarded->Stars(), 3);
  EXPECT_EQ(response.BattleData->BattleSetUpData.AttackingSquad->Units.size(),
            response.BattleData->Rounds.at(0).AttackerUnitsInfo.size());
  // The first confirmation has used the reservation up, so a battle cannot be fought or rewarded
  // twice.
  EXPECT_EQ(ada.Refusal("CONFIRM_BATTLE_START", reservation), "invalid-reservation");

  const std::string battle = WriteJson(JsonObject{{"BATTLE_ID", response.BattleID}});
  // The stored battle must equal, as text, the one sent with the confirmation. The id alone does
  // not open it: another player is refused.
  EXPECT_EQ(WriteJson(ada.Ok("GET_BATTLE", battle).at("battle")), WriteJson(answer.at("battleJSON")));
  EXPECT_EQ(backend.NewPlayer().Refusal("GET_BATTLE", battle), "invalid-battleId");
}

TEST_F(BattleEventsTest, AFarStrongerOpponentWins) {
  // The outcome is still an accepted answer: the defender, team 1, wins and no stars are given.
  const Json answer = ada.Ok("CONFIRM_BATTLE_START", Reserve(ada, "red-3"));
  EXPECT_EQ(answer.at("winningTeam"), 1);
  EXPECT_EQ(answer.at("challengeStarsAwarded").at("stars"), 0);
}

TEST_F(BattleEventsTest, ForeignReplacedCancelledAndExpiredReservationsAreRefused) {
  const std::string replaced = Reserve(ada);
  // A second reservation replaces the player's first, which is why confirming the first one is
  // refused below.
  const std::string cancelled = Reserve(ada);
  // The stranger's attempt must leave the reservation alone, since its owner can still cancel it
  // afterwards.
  EXPECT_EQ(backend.NewPlayer().Refusal("CONFIRM_BATTLE_START", cancelled), "invalid-reservation");
  EXPECT_EQ(ada.Refusal("CONFIRM_BATTLE_START", replaced), "invalid-reservation");
  ada.Ok("CANCEL_BATTLE_RESERVATION", cancelled);
  EXPECT_EQ(ada.Refusal("CONFIRM_BATTLE_START", cancelled), "invalid-reservation");

  const std::string expired = Reserve(ada);
  // Eleven minutes are past the time limit. An expired reservation has a code of its own, unlike
  // the replaced and cancelled ones.
  backend.Clock.Advance(std::chrono::minutes(11));
  EXPECT_EQ(ada.Refusal("CONFIRM_BATTLE_START", expired), "reservation-expired");
}

TEST_F(BattleEventsTest, AChallengeThatNoAreaOffersCannotBeFoughtOrWon) {
  EXPECT_EQ(ada.Refusal("ACCEPT_CHALLENGE", R"({"challengeID": 9001})"), "client-invalid-data-submitted");
  EXPECT_EQ(ada.Refusal("AUTO_WIN", R"({"challengeID": 9001, "amount": 1})"), "client-invalid-data-submitted");
}

}  // namespace
}  // namespace corvane::server
