/*
 * Rolls loot and dismantling many times with a seeded generator and compares the average outcome
 * with the chances and estimates in the data. The first test uses a small table written in place,
 * the second the packaged collections. The fixed seed makes a run repeatable, so the tolerances
 * need only cover the spread of one sequence.
 */
#include "server/items/loot.h"

#include <map>

#include <gtest/gtest.h>

#include "core/fields.h"
#include "core/random.h"
#include "game/data/model/dismantle_drop_list.h"
#include "platform/folders.h"
#include "server/frame/content.h"

namespace corvane::server {
namespace {

constexpr int Rolls = 4000;

TEST(Loot, DrawsFollowTheChancesAndLeaveTheTableAlone) {
  const auto table = FromJson<items::LootTableDropTable>(ParseJson(R"({"noOfDrops": 2,
    "guarenteedRewards": [{"type": "currency", "currencyType": "credits", "amount": 5}],
    "rarityValues": {"never": {"percentChance": 0}, "often": {"percentChance": 80, "rarityLocaID": 1},
                     "seldom": {"percentChance": 20, "rarityLocaID": 3}},
    "items": {"never": [{"type": "item", "itemID": 9}], "seldom": [{"type": "item", "itemID": 3}],
              "often": [{"type": "item", "itemID": 1}, {"type": "item", "itemID": 2}]}})"));
  Random random(7);
  std::map<int, double> shares;
  for (int roll = 0; roll < Rolls; ++roll) {
    // Three rewards are expected: the guaranteed one first, then the two drops.
    const Loot loot = RollDrops(table, random);
    ASSERT_EQ(loot.size(), 3);
    ASSERT_TRUE(loot[0].As<items::CurrencyReward>());
    const auto item = loot[2].As<items::ItemReward>();
    ASSERT_EQ(item->RarityRoll, item->Id == 3 ? 3 : 1);
    shares[item->Id] += 1.0 / Rolls;
  }
  // This has to come before the lookups below, as operator[] on a map adds missing keys. Three
  // keys mean that item 9, with its chance of 0, was never drawn.
  EXPECT_EQ(shares.size(), 3);
  // "often" has 80 percent shared by two items, so item 1 gets 0.4; "seldom" has a single item,
  // which gets the whole 0.2.
  EXPECT_NEAR(shares[1], 0.4, 0.03);
  EXPECT_NEAR(shares[3], 0.2, 0.03);
  // The rarity is noted on the drawn reward and must not be written back into the shared table.
  EXPECT_FALSE(table.Items.at("seldom")[0]->RarityRoll);
  EXPECT_FALSE(RollItem({}, random));
}

TEST(Loot, DismantlingYieldsWhatItsEstimatePromises) {
  const Content content(platform::PackagedDataFolder() / "baked/collections");
  const auto& lists = content.All<data::DismantleDropList>("DismantleDropList");
  ASSERT_FALSE(lists.empty());
  Random random(7);
  for (const auto& list : lists) {
    std::map<int, double> yield;
    for (int roll = 0; roll < Rolls; ++roll) {
      for (const auto& reward : RollDismantling(list, random)) {
        const auto item = reward.As<items::ItemReward>();
        yield[item->Id] += static_cast<double>(item->Count) / Rolls;
      }
    }
    const auto& expected = list.ExpectedValues;
    for (const auto [item, value] : {std::pair{711, expected.Resource1},
                                     {712, expected.Resource2},
                                     {713, expected.Resource3},
                                     {714, expected.Resource4}}) {
      // The tolerance is a quarter of the estimate, so a resource estimated at 0 must not turn up
      // at all.
      EXPECT_NEAR(yield[item], value, value / 4) << list.DropId;
    }
  }
}

}  // namespace
}  // namespace corvane::server
