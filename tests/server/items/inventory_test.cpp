/*
 * Checks a player's belongings by sending events and reading back the answers: the lists of items,
 * the conversion of repeated guards into shards, and the counters of uses that refill with time or
 * for sparks. The Items fixture wraps the recurring requests, and its helpers read the state anew
 * at each call, so an expectation sees what the server holds at that moment. The counter tests
 * depend on the order of clock steps, since each step adds to the ones before.
 */
#include "support/json_matchers.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using test::HasJson;
using testing::Contains;
using testing::Not;

class Items : public testing::Test {
 protected:
  Json Grant(std::string_view reward) { return _ada.Ok("grant", fmt::format(R"({{"rewards": [{}]}})", reward)); }
  JsonArray Listed(std::string_view list) { return _ada.Ok("GET_INVENTORY").at(list).as_array(); }
  // The counter is read through a full sync, so a value that depends on time is seen as of the
  // clock's present reading.
  Json Counter(std::string_view name) {
    return _ada.Ok("SYNC_PLAYER_STATE").at("characterData").at("dropTableGroupCounters").at(name);
  }
  static std::string Refill(std::string_view counter, int sparks) {
    return fmt::format(
        R"({{"counterName": "{}", "costEstimate": {{"type": "currency", "amount": {}, "currencyType": "SPARKS"}}}})",
        counter, sparks);
  }

  test::TestBackend _backend;
  test::TestClient& _ada = _backend.NewPlayer();
};

TEST_F(Items, EveryGuardAndPilotIsListedOnceLockedOrNot) {
  // A locked guard is listed too, with a count of 0, so the length stays 22 whatever the player
  // has unlocked.
  const JsonArray unique = Listed("unique_items");
  EXPECT_EQ(unique.size(), 22);
  EXPECT_THAT(unique, Contains(HasJson(R"({"itemID": 53, "level": 1, "itemCount": 1, "unlocked": true})")));
  EXPECT_THAT(unique, Contains(HasJson(R"({"itemID": 64, "itemCount": 0, "unlocked": false})")));
  EXPECT_THAT(Listed("basic_items"), Contains(HasJson(R"({"itemID": 501, "level": 1, "itemCount": 2})")));
  EXPECT_THAT(Listed("basic_items"), Not(Contains(HasJson(R"({"itemID": 53})"))));
  EXPECT_THAT(_ada.Ok("GET_UNIQUE_ITEMS", R"({"includeLocked": "true"})").at("guards").as_array(),
              Contains(HasJson(R"({"itemID": 55, "unlocked": false, "progress": 4, "unlockCost": {"itemID": 855}})")));
}

TEST_F(Items, AGrantedGuardUnlocksOnceAndThenArrivesAsShards) {
  const char* vesper = R"({"type": "item", "itemID": 2064, "itemCount": 2, "level": 9})";
  // The reward names item 2064 twice at level 9, but guard 64 arrives once at level 1. Granted
  // again, the same reward becomes 70 of the shard item 864.
  EXPECT_THAT(Grant(vesper), HasJson(R"({"rewardsDelivered": [{"itemID": 64, "itemCount": 1, "level": 1}]})"));
  EXPECT_THAT(Listed("unique_items"), Contains(HasJson(R"({"itemID": 64, "itemCount": 1, "unlocked": true})")));
  EXPECT_THAT(Grant(vesper), HasJson(R"({"rewardsDelivered": [{"itemID": 864, "itemCount": 70, "level": 1}]})"));
  EXPECT_EQ(_ada.Refusal("grant", R"({"rewards": [{"type": "item", "itemID": 999, "itemCount": 1}]})"),
            "invalid-itemID");
}

TEST_F(Items, EveryNamedStateHoldsWhatItWearsAndStandsWhereItsPilotsMay) {
  for (const char* state : {"new", "past-tutorial", "rich", "level-cap"}) {
    SCOPED_TRACE(state);
    auto& player = _backend.NewPlayer(fmt::format(R"({{"state": "{}"}})", state));
    const Json data = player.Ok("SYNC_PLAYER_STATE").at("characterData");
    const Json units = data.at("battleSquads").at(0).at("units");
    // UNITS carries JSON as a string inside the JSON request, so the units are written twice.
    // Saving a state's own squad must succeed and leave its template squads as they were.
    EXPECT_THAT(player.Ok("SAVE_BATTLE_SQUAD", WriteJson(JsonObject{{"UNITS", WriteJson(units)}})),
                HasJson(R"({"squadSaved": true})"));
    EXPECT_EQ(player.Ok("SYNC_PLAYER_STATE").at("characterData").at("templateSquads"), data.at("templateSquads"));
    EXPECT_EQ(data.at("inventory").at("unique_items").as_array().size(), 22);
  }
}

// The clock starts at 12:00, and the instance's day at 04:00.
TEST_F(Items, ACounterGainsOnTheMultiplesOfItsIntervalUpToItsMaximum) {
  // Moves to 12:10, off the multiples of the interval, so that a gain counted from the moment of
  // spending would come at a different time.
  _backend.Clock.Advance(10min);
  EXPECT_THAT(_ada.Ok("spend-uses", R"({"counter": "battle", "uses": 12})"),
              HasJson(R"({"dropTableDetails": {"groupCounterName": "battle", "usesLeft": 18, "resets": 0}})"));
  EXPECT_EQ(_ada.Refusal("spend-uses", R"({"counter": "battle", "uses": 19})"), "insufficient-balance");
  // From 12:10 the readings fall at 12:14, 12:16, 12:29, 13:16 and 18:16. With a gain on each
  // quarter hour, 12:15 gives 19, the four from 12:30 to 13:15 give 23, and the last wait stops at
  // the maximum of 30.
  for (const auto [wait, uses] : {std::pair{4min, 18}, {2min, 19}, {13min, 19}, {47min, 23}, {300min, 30}}) {
    _backend.Clock.Advance(wait);
    EXPECT_EQ(Counter("battle").at("usesLeft"), uses);
  }
}

TEST_F(Items, AnEnergyRewardIsReportedAsTheNewTotal) {
  _ada.Ok("spend-uses", R"({"counter": "arena", "uses": 4})");
  // The arena counter holds 5 when full; 5 - 4 + 2 = 3, and that total is reported, not the 2
  // granted.
  EXPECT_THAT(Grant(R"({"type": "energy", "groupCounterName": "arena", "count": 2})"),
              HasJson(R"({"rewardsDelivered": [{"type": "energy", "count": 3}]})"));
  EXPECT_THAT(Counter("arena"), HasJson(R"({"usesLeft": 3})"));
}

TEST_F(Items, RefillsRiseInPriceRunOutAndReturnWithTheDay) {
  Grant(R"({"type": "currency", "currencyType": "sparks", "amount": 500})");
  EXPECT_EQ(_ada.Refusal("RESET_DROP_COUNTER", Refill("arena", 25)), "invalid-action") << "it is full";
  EXPECT_EQ(_ada.Refusal("RESET_DROP_COUNTER", Refill("nothing", 25)), "client-invalid-data-submitted");
  for (const int price : {25, 50, 100}) {
    _ada.Ok("spend-uses", R"({"counter": "arena"})");
    // The client's estimate has to match the present price: one spark too few is refused as bad
    // data, and the price does not rise for it.
    EXPECT_EQ(_ada.Refusal("RESET_DROP_COUNTER", Refill("arena", price - 1)), "client-invalid-data-submitted");
    const Json answer = _ada.Ok("RESET_DROP_COUNTER", Refill("arena", price));
    EXPECT_EQ(answer.at("dBalance").at("sparks"), -price);
    EXPECT_THAT(answer, HasJson(R"({"dropTableDetails": {"groupCounterName": "arena", "usesLeft": 5}})"));
  }
  _ada.Ok("spend-uses", R"({"counter": "arena"})");
  // The three refills cost 175 of the 500 sparks granted, so this fourth one is refused for its
  // number and not for lack of sparks.
  EXPECT_EQ(_ada.Refusal("RESET_DROP_COUNTER", Refill("arena", 100)), "invalid-action");

  // This is 03:59, a minute before the instance's day turns, so the three refills still count. At
  // 04:01 the counter is full and its refills are back to 0.
  _backend.Clock.Advance(15h + 59min);
  _ada.Ok("spend-uses", R"({"counter": "arena"})");
  EXPECT_THAT(Counter("arena"), HasJson(R"({"usesLeft": 0, "resets": 3})"));
  _backend.Clock.Advance(2min);
  EXPECT_THAT(Counter("arena"), HasJson(R"({"usesLeft": 5, "resets": 0})"));
}

}  // namespace
}  // namespace corvane::server
