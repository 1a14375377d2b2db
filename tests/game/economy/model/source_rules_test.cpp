/*
 * Checks the pure rules that read a source's data: when an opening is free, which currency pays
 * for it, and how high its rarity goes. Each input is parsed from JSON as a backend would send it,
 * and the clock, the wallet and the loot table lookup are passed in, so no fixture is needed.
 */
#include "game/economy/model/source_rules.h"

#include <gtest/gtest.h>

#include "core/codec.h"

namespace corvane::economy {
namespace {

using items::Currencies;

TEST(SourceRulesTest, FreeOpeningAndItsCountdown) {
  constexpr std::int64_t ToReset = 5000;
  // The free opening starts only after 3601 s, one past the timer of 3600. At 100.5 s, 3500.5 s
  // remain and the half is dropped; at exactly 3601 s the wait is 0 yet nothing is free. With no
  // uses left or no timer the wait is ToReset. Without remainingUses it is -1, so -1 alone does
  // not mean free.
  const struct {
    const char* Source;
    std::int64_t NowMilliseconds;
    bool Free;
    std::int64_t Wait;
  } cases[] = {
      {R"({"remainingUses": 1, "costs": {"timer": 3600}})", 100'500, false, 3500},
      {R"({"remainingUses": 1, "costs": {"timer": 3600}})", 3'601'000, false, 0},
      {R"({"remainingUses": 1, "costs": {"timer": 3600}})", 3'601'001, true, -1},
      {R"({"remainingUses": 0, "costs": {"timer": 3600}})", 9'000'000, false, ToReset},
      {R"({"remainingUses": 1, "costs": {"sparks": 60}})", 9'000'000, false, ToReset},
      {R"({"costs": {"timer": 3600}})", 9'000'000, false, -1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.Source << " at " << each.NowMilliseconds);
    const auto source = FromJson<SourceData>(ParseJson(each.Source));
    const Instant now = FromUnixMilliseconds(each.NowMilliseconds);
    EXPECT_EQ(IsFree(source, now), each.Free);
    EXPECT_EQ(SecondsUntilFree(source, now, ToReset), each.Wait);
  }
}

TEST(SourceRulesTest, OnlyEnoughOfItsOwnTicketsComeBeforeCredits) {
  const auto source =
      FromJson<SourceDetails>(ParseJson(R"({"sourceID": 12, "costs": {"sparks": 5, "credits": 9, "ticket12": 2}})"));
  EXPECT_EQ(CurrencyToPay(source, {{"ticket12", 2}}), Currencies::Ticket);
  // One ticket is short of the price of 2, and ticket1 belongs to another source. Credits are
  // named although the wallet holds none.
  EXPECT_EQ(CurrencyToPay(source, {{"ticket12", 1}, {"ticket1", 5}}), Currencies::Credits);
  EXPECT_EQ(CurrencyToPay({}, {{"sparks", 5}}), std::nullopt);
  EXPECT_EQ(PriceKey(Currencies::Ticket, 12), "ticket12");
}

TEST(SourceRulesTest, TheHighestRarityIsTheRarestStepOfAnyTableItNames) {
  const auto tables = [](int id) -> Shared<items::LootTables> {
    if (id == 1)
      return MakeShared<items::LootTables>(FromJson<items::LootTables>(
          ParseJson(R"({"rarityValues": {"a": {"rarityLocaID": 2}, "b": {"rarityLocaID": 5}}})")));
    if (id == 2)
      return MakeShared<items::LootTables>(FromJson<items::LootTables>(
          ParseJson(R"({"rarityValues": {"a": {"rarityLocaID": 3, "content": {"itemID": []}}}})")));
    return nullptr;
  };
  // The result is the larger of highestValue and the steps of the named tables: 5 and 7 give 7.
  // Table 9 is unknown, so the lookup returns null and highestValue stands.
  const struct {
    const char* Source;
    int Highest;
  } cases[] = {
      // A step without items counts too: the colour is the table's, not its current drops'.
      {R"({"tableDistribution": {"x": {"tableId": 2}}, "rarityValueDetails": {"highestValue": 1}})", 3},
      {R"({"tableDistribution": {"x": {"tableId": 2}, "y": {"tableId": 1}}})", 5},
      {R"({"tableDistribution": {"x": {"tableId": 1}}, "rarityValueDetails": {"highestValue": 7}})", 7},
      {R"({"tableDistribution": {"x": {"tableId": 9}}, "rarityValueDetails": {"highestValue": 4}})", 4},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Source);
    EXPECT_EQ(HighestRarity(FromJson<SourceDetails>(ParseJson(each.Source)), tables), each.Highest);
  }
}

}  // namespace
}  // namespace corvane::economy
