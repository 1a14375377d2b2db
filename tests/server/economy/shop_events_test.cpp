/*
 * Buys products from a test backend's shop and checks price, delivery, stock and the times at
 * which an offer can be had. Purchase builds the request and Listed reads a product back from the
 * list, so a test sees both the answer to a purchase and the state kept afterwards. Time passes
 * only when a test moves the clock, which is how daily stock, timed offers and recurring sales are
 * brought to their limits.
 */
#include <gtest/gtest.h>

#include "support/json_matchers.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;
using test::HasJson;

// RecruitPack's 101 and TuningKits' 203 are also written out in the expected answers below, so a
// changed id has to be changed there too.
constexpr int RecruitPack = 101;
constexpr int WeekendCrate = 111;
constexpr int DailyCredits = 201;
constexpr int TuningKits = 203;
constexpr int Metal = 401;

std::string Purchase(int id) {
  return fmt::format(R"({{"productID": {}, "platform": "android"}})", id);
}

/// Null when it is not listed.
Json Listed(test::TestClient& player, int id) {
  const Json answer = player.Ok("GET_PRODUCT_LIST");
  for (const Json& product : answer.at("products").as_array()) {
    if (product.at("productID") == id) return product;
  }
  return {};
}

TEST(ShopEventsTest, APurchaseChargesDeliversAndUsesUpStockUntilTheDailyReset) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich"})");
  // currentCount is what is left, not what was bought: the kits start at 2, and the first purchase
  // leaves 1.
  EXPECT_THAT(ada.Ok("INITIATE_PURCHASE", Purchase(TuningKits)), HasJson(R"({"dBalance": {"credits": -900},
      "rewardsDelivered": [{"itemID": 721, "itemCount": 2}],
      "transactionDetails": {"status": "COMPLETE", "productID": 203, "purchaseCount": {"currentCount": 1}}})"));
  ada.Ok("INITIATE_PURCHASE", Purchase(TuningKits));

  // The clock starts sixteen hours before the daily reset, so the stock is still gone one minute
  // before it and back on the minute.
  backend.Clock.Advance(15h + 59min);
  EXPECT_EQ(ada.Refusal("INITIATE_PURCHASE", Purchase(TuningKits)), "product-sold-out");
  backend.Clock.Advance(1min);
  ada.Ok("INITIATE_PURCHASE", Purchase(TuningKits));
  backend.Clock.Advance(std::chrono::days(9));
  // Stock refills to its limit and does not pile up: one was left, and nine days later there are
  // 2.
  EXPECT_THAT(Listed(ada, TuningKits), HasJson(R"({"purchaseCount": {"currentCount": 2}})"));

  // Three purchases in a row go through, so Metal does not run out as the kits do after two.
  for (int count = 0; count < 3; ++count) ada.Ok("INITIATE_PURCHASE", Purchase(Metal));
}

TEST(ShopEventsTest, ARefusedPurchaseChangesNothing) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer();
  // Prepares the refusals: one purchase uses up DailyCredits, and after two of Metal the balance
  // no longer covers the kits' 900 credits.
  ada.Ok("INITIATE_PURCHASE", Purchase(DailyCredits));
  ada.Ok("INITIATE_PURCHASE", Purchase(Metal));
  ada.Ok("INITIATE_PURCHASE", Purchase(Metal));
  const Json before = ada.Ok("inspect");

  // The first entry spells out std::pair and the others take their type from it. An id that no
  // product has, -1, gets the same code as an offer that is not open yet.
  for (const auto& [id, code] : {std::pair{DailyCredits, "product-sold-out"},
                                 {TuningKits, "insufficient-balance"},
                                 {RecruitPack, "product-unavailable"},
                                 {-1, "product-unavailable"}}) {
    EXPECT_EQ(ada.Refusal("INITIATE_PURCHASE", Purchase(id)), code) << id;
  }
  EXPECT_EQ(ada.Ok("inspect"), before);
  // The kits were refused for lack of money, so none of their stock may be used.
  EXPECT_THAT(Listed(ada, TuningKits), HasJson(R"({"purchaseCount": {"currentCount": 2}})"));
}

TEST(ShopEventsTest, ALevelOpensAnOfferForItsHours) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich", "level": 2})");
  EXPECT_THAT(Listed(ada, RecruitPack), HasJson(R"({"productAvailable": false})"));
  // Ten days go by first, to show that the offer's hours run from reaching the level and not from
  // the player's start.
  backend.Clock.Advance(std::chrono::days(10));
  // Drops earlier pushes, so that the one counted below comes from the new level.
  ada.TakePushes("productUpdate");
  ada.Ok("raise-level", R"({"level": 3})");
  const auto pushes = ada.TakePushes("productUpdate");
  ASSERT_EQ(pushes.size(), 1u);
  EXPECT_THAT(Json(pushes[0].Data), HasJson(R"({"product": {"productID": 101, "productAvailable": true,
      "purchaseRequirements": {"triggeredByBackend": [{"level": 3, "fulfilled": true}]},
      "cancelRequirements": {"checkedByClient": [{"requirementName": "expirationTime", "fulfilled": false}]}}})"));

  // The offer lasts 72 hours: it is still listed after 71, and one hour later it is refused as
  // expired and gone from the list.
  backend.Clock.Advance(71h);
  EXPECT_FALSE(Listed(ada, RecruitPack).is_null());
  backend.Clock.Advance(1h);
  EXPECT_EQ(ada.Refusal("INITIATE_PURCHASE", Purchase(RecruitPack)), "product-expired");
  EXPECT_TRUE(Listed(ada, RecruitPack).is_null());
}

TEST(ShopEventsTest, ARecurringSaleComesBackRestocked) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "level-cap"})");
  // Five days to the sale and two days past it make a week, so both rounds start at the same
  // point. The second round shows that a sold-out crate comes back with its stock of two.
  for (int week = 0; week < 2; ++week) {
    EXPECT_EQ(ada.Refusal("INITIATE_PURCHASE", Purchase(WeekendCrate)), "product-unavailable");
    backend.Clock.Advance(std::chrono::days(5));
    ada.Ok("INITIATE_PURCHASE", Purchase(WeekendCrate));
    ada.Ok("INITIATE_PURCHASE", Purchase(WeekendCrate));
    EXPECT_EQ(ada.Refusal("INITIATE_PURCHASE", Purchase(WeekendCrate)), "product-sold-out");
    backend.Clock.Advance(std::chrono::days(2));
  }
}

}  // namespace
}  // namespace corvane::server
