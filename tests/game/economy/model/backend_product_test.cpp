/*
 * Checks when a shop product is visible, when it refills, starts and ends, and how answers about
 * sources are read. Products are parsed from JSON, with a valid base product whose members each
 * case replaces, and every time is measured from one fixed instant.
 */
#include "game/economy/model/backend_product.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/economy/model/source_responses.h"

namespace corvane::economy {
namespace {

// Two hours after the epoch, a whole multiple of the hourly refill used below. Dates in the tests
// are read against it: 7205000 is 5 seconds later.
constexpr Instant Now = FromUnixMilliseconds(7'200'000);

/// A product on sale, with the members of `changes` in place of its own.
BackendProduct Product(std::string_view changes = "") {
  JsonObject json = ParseJson(R"({"productID": 4, "clientFields": {"locaID": "cells"}, "cancelRequirements": {},
    "purchaseCount": {"currentCount": 1, "purchaseRefill": {}}, "purchaseRequirements": {"requirementsFulfilledAt": 1}})")
                        .as_object();
  const Json changed = ParseJson(fmt::format("{{{}}}", changes));
  // A change replaces a whole top-level member and is not merged into it. Giving purchaseCount
  // only a refill therefore also drops its currentCount.
  for (const auto& [name, value] : changed.as_object()) json[name] = value;
  return FromJson<BackendProduct>(json);
}

constexpr std::string_view StartsLater = R"("purchaseRequirements": {"checkedByClient":
  [{"requirementName": "startDate", "dateInMillisecondsSinceUnixEpoch": 7205000}]})";

TEST(BackendProductTest, Visibility) {
  // A product without a current count is hidden unless it asks to be shown empty or has a refill
  // type. With such a type it stays visible even when cancelled, as the seventh row shows.
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {R"("cancelRequirements": {"productCanceled": true})", false},
      {R"("cancelRequirements": null)", false},
      {R"("purchaseCount": {"purchaseRefill": {}})", false},
      {R"("purchaseCount": {"purchaseRefill": {}}, "clientFields": {"showWhenEmpty": true})", true},
      {R"("purchaseCount": {"purchaseRefill": {"type": "PERIODIC"}})", true},
      {R"("purchaseCount": {"purchaseRefill": {"type": "1"}}, "cancelRequirements": {"productCanceled": true})", true},
      {R"("purchaseRequirements": {"triggeredByBackend": [{"level": 9}]})", false},
      {std::string(StartsLater), false},
      {std::string(StartsLater) + R"(, "clientFields": {"previewType": "startDate"})", true},
  };
  for (const auto& [changes, visible] : cases) EXPECT_EQ(Product(changes).IsVisible(Now), visible) << changes;
}

TEST(BackendProductTest, RefillsAtItsFixPointAndNeverWithoutAnInterval) {
  PurchaseRefill refill{.type = "periodic", .FixPoint = "unixEpoch", .RefillIntervalInMilliseconds = 3'600'000};
  // Exactly on a refill point the answer is the full interval, not 0: 7200000 is twice 3600000, so
  // the next point is an hour away.
  EXPECT_EQ(refill.TimeToRefill(Now), 3'600'000);
  EXPECT_EQ(refill.TimeToRefill(Now + std::chrono::milliseconds(1)), 3'599'999);

  refill.RefillIntervalInMilliseconds = 0;
  EXPECT_EQ(refill.TimeToRefill(Now), std::nullopt);

  refill.FixPoint = "firstOfTheMonth";
  // The interval is still 0 here, and this fix point does not need it: from midnight on 31
  // December to the first of January is one day.
  EXPECT_EQ(refill.TimeToRefill(std::chrono::sys_days(std::chrono::year(2030) / 12 / 31)), 86'400'000);
}

TEST(BackendProductTest, EndsWithTheSoonerConditionUnlessOneHasPassed) {
  const auto timeToEnd = [](std::int64_t endDate) {
    return Product(fmt::format(R"("cancelRequirements": {{"checkedByClient": [
      {{"requirementName": "expirationTime", "timeInMilliseconds": 5000}},
      {{"requirementName": "endDate", "dateInMillisecondsSinceUnixEpoch": {}}}]}})",
                               endDate))
        .TimeToEnd(Now);
  };
  // The end date is 8 seconds away, so the 5 seconds of the expiration time win; in the next line
  // the date wins with 3. A date one second in the past leaves no time to end at all, whatever the
  // other condition says.
  EXPECT_EQ(timeToEnd(7'208'000), 5000);
  EXPECT_EQ(timeToEnd(7'203'000), 3000);
  EXPECT_EQ(timeToEnd(7'199'000), std::nullopt);
}

TEST(BackendProductTest, GoesOnSaleAtItsStartDateAndIgnoresAPushWithoutRequirements) {
  BackendProduct product = Product(StartsLater);
  // The refused update must leave the product as it was, so its start is still 5 seconds away.
  EXPECT_FALSE(product.Update(Product(R"("cancelRequirements": null)")));
  EXPECT_EQ(product.TimeToStart(Now), 5000);

  // Visibility is asked at the same instant as before, so it is this call, and not the passing of
  // time, that puts the product on sale.
  product.ReachStartDate(Now);
  EXPECT_TRUE(product.IsVisible(Now));
}

TEST(SourceRecordsTest, AnAnswerCarriesAListOrOneSource) {
  // Both shapes of the answer must end in the same list, so callers need not know which one came.
  for (const char* text : {R"({"sourceList": [{"sourceID": 3}]})", R"({"sourceDetails": {"sourceID": 3}})"}) {
    EXPECT_EQ(FromJsonText<GetSourceDetailsResponse>(text).SourceData.at(0)->SourceId, 3);
  }
}

}  // namespace
}  // namespace corvane::economy
