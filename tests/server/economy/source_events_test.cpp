/*
 * Opens loot sources on a test backend and checks timers, charges, refusals and the drops
 * themselves. Opening writes the request and StateOf reads a source's remaining uses back. The
 * last test is statistical: it opens each source but the tutorial's a thousand times and compares
 * the counts with the chances computed from the loot table in the packaged content. A change to
 * the tables or to the drawing of loot therefore shows up there.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/codec.h"
#include "game/economy/model/source_rules.h"
#include "platform/folders.h"
#include "server/frame/content.h"
#include "server/items/loot.h"
#include "support/test_backend.h"

namespace corvane::server {
namespace {

using namespace std::chrono_literals;

// The currency decides how an opening is paid: TIMER uses a free opening, the others charge the
// wallet or tickets.
std::string Opening(int source, std::string_view currency, int count = 1) {
  return fmt::format(R"({{"sourceID": {}, "currencyType": "{}", "count": {}}})", source, currency, count);
}

Json StateOf(test::TestClient& player, int source) {
  return player.Ok("GET_SOURCE_DETAILS", fmt::format(R"({{"sourceID": {}}})", source)).at("sourceDetails");
}

TEST(SourceEventsTest, FreeUsesFollowTheirTimerAndRefillEachDay) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer();
  // The id -1 asks for the list of sources instead of a single one.
  EXPECT_EQ(ada.Ok("GET_SOURCE_DETAILS", R"({"sourceID": -1})").at("sourceList").as_array().size(), 3u);

  // Three free uses, ten minutes apart: each pass is refused after 590 seconds and reaches 600
  // with the last ten. After the third use the code changes, as no waiting helps before the next
  // day.
  for (int left = 2; left >= 0; --left) {
    ada.Ok("OPEN_SOURCE", Opening(1, "TIMER"));
    EXPECT_EQ(StateOf(ada, 1).at("remainingUses"), left);
    backend.Clock.Advance(590s);
    EXPECT_EQ(ada.Refusal("OPEN_SOURCE", Opening(1, "TIMER")), left > 0 ? "source-no-use-seconds" : "source-no-use");
    backend.Clock.Advance(10s);
  }
  // Uses are counted per source, so source 2 still has its own.
  EXPECT_EQ(StateOf(ada, 2).at("remainingUses"), 1);
  backend.Clock.Advance(24h);
  EXPECT_EQ(StateOf(ada, 1).at("remainingUses"), 3);
}

TEST(SourceEventsTest, ChargesEachOpeningAndDeliversWhatItLists) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer(R"({"state": "rich"})");
  const int64_t sparks = ada.Ok("inspect").at("wallet").at("sparks").to_number<int64_t>();

  const Json answer = ada.Ok("OPEN_SOURCE", Opening(3, "SPARKS", 2));
  // Two openings give eight drops, four each, and cost 360 sparks, 180 each.
  EXPECT_EQ(answer.at("lootDropList").as_array().size(), 8u);
  EXPECT_EQ(answer.at("lootDropList"), answer.at("rewardsDelivered"));
  EXPECT_EQ(ada.Ok("inspect").at("wallet").at("sparks"), sparks - 360);
}

TEST(SourceEventsTest, RefusesBadOpeningsAndChargesNothing) {
  test::TestBackend backend;
  auto& ada = backend.NewPlayer();
  // Grants exactly one ticket, so that the request for two openings with TICKET1 fails for being
  // one short.
  ada.Ok("grant",
         WriteJson(JsonObject{
             {"rewards", JsonArray{ToJson(Shared<items::Reward>(MakeShared<items::CurrencyReward>("ticket1", 1)))}}}));
  const Json before = ada.Ok("inspect");

  // The request is held as std::string because Opening returns a temporary, which a view would
  // outlive. Counts of 0 and 11 are invalid, while 10 gets as far as the balance check; TIMER does
  // not take even 2.
  const std::pair<std::string, std::string_view> cases[] = {
      {Opening(1, "CREDITS", 0), "client-invalid-data-submitted"},
      {Opening(1, "CREDITS", 11), "client-invalid-data-submitted"},
      {Opening(1, "TIMER", 2), "client-invalid-data-submitted"},
      {Opening(3, "SPARKS", 10), "insufficient-balance"},
      {Opening(1, "TICKET1", 2), "insufficient-balance"},
      {Opening(3, "TICKET1"), "invalid-source-type"},
      {Opening(3, "CREDITS"), "invalid-source-type"},
      {Opening(3, "TIMER"), "invalid-source-type"},
      {Opening(4, "SPARKS"), "invalid-sourceID"},
      {Opening(9999, "TIMER"), "invalid-sourceID"},
  };
  for (const auto& [request, code] : cases) EXPECT_EQ(ada.Refusal("OPEN_SOURCE", request), code) << request;
  EXPECT_EQ(ada.Ok("inspect"), before);
}

TEST(SourceEventsTest, DropsMatchTheChancesShown) {
  constexpr int Requests = 100;
  const Content content(platform::PackagedDataFolder() / "baked/collections");
  test::TestBackend backend;
  auto& ada = backend.NewPlayer();

  for (const auto& source : content.All<economy::SourceDetails>("SourceDetails")) {
    if (source.SourceId == economy::TutorialSourceId) continue;
    const std::string ticket = backend::GSBalance::TicketKey(source.SourceId);
    // Exactly enough for the loop below: 100 requests of 10 openings use 1000 tickets.
    const Shared<items::Reward> tickets = MakeShared<items::CurrencyReward>(ticket, Requests * 10);
    ada.Ok("grant", WriteJson(JsonObject{{"rewards", JsonArray{ToJson(tickets)}}}));

    // Keyed by item and rarity together, so one item dropped at two rarities is counted as two.
    std::map<std::pair<int, int>, int> dropped;
    for (int request = 0; request < Requests; ++request) {
      backend.Clock.Advance(1s);
      const Json answer = ada.Ok("OPEN_SOURCE", Opening(source.SourceId, ticket, 10));
      for (const Json& drop : answer.at("lootDropList").as_array()) {
        ++dropped[{drop.at("itemID").to_number<int>(), drop.at("rarityValueLocaID").to_number<int>()}];
      }
    }

    const auto table = FindLootTable(content, source.TableDistribution.begin()->second.Id);
    const auto shown = economy::PossibleItems(*table);
    // Every opening draws TotalDropCount times: with 4 drops, 1000 openings make 4000 draws.
    const double draws = Requests * 10.0 * source.TotalDropCount;
    double total = 0;
    for (const auto& item : shown) {
      const double chance = economy::ItemChances(*table).at(*item->RarityRoll) / 100;
      // The standard deviation of a binomial count. With 4000 draws and a chance of 0.05, 200
      // drops are expected with a deviation of about 13.8, so the test allows about 55 either way.
      // Four deviations make a failure by mere chance rare.
      const double deviation = std::sqrt(draws * chance * (1 - chance));
      // The extra parentheses keep the macro from splitting its arguments at the comma inside the
      // braces. Indexing also adds a zero entry for an item that never dropped, which the size
      // check below counts on.
      EXPECT_NEAR((dropped[{item->Id, *item->RarityRoll}]), draws * chance, 4 * deviation) << "item " << item->Id;
      total += chance;
    }
    EXPECT_NEAR(total, 1, 1e-4);
    // Every shown item has an entry by now, dropped or not, so a larger map means that something
    // dropped which is not shown.
    EXPECT_EQ(dropped.size(), shown.size()) << "source " << source.SourceId << " drops what it does not show";
  }
}

}  // namespace
}  // namespace corvane::server
