/*
 * Checks the item models mostly through their JSON forms: records are read from literal text,
 * converted or computed with, then compared field by field or against the exact text they write
 * back. One group follows an item from its synced entry to its power, its price and its place in a
 * sorted collection. Another grows stats and sums costs from level details, with Levelling as the
 * shared input of both calculator tests. The rest pin how a type name in the JSON picks the
 * concrete class. The tests share no state and can run in any order.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/fields.h"
#include "game/guards/model/unit.h"
#include "game/items/model/collection_item_data.h"
#include "game/items/model/costs_data.h"
#include "game/items/model/item_change_signal.h"
#include "game/items/model/item_leveling_calculator.h"
#include "game/items/model/item_quality.h"
#include "game/items/model/item_transaction_data.h"
#include "game/items/model/loot_tables.h"
#include "game/items/model/special_attacks.h"

namespace corvane::items {
namespace {

using Price = std::vector<Shared<crafting::Costs>>;

TEST(GSItem, ASyncedEntryConvertsWithoutItsStats) {
  const auto synced = FromJsonText<SyncedGSItem>(R"({"_id":{"$oid":"a"},"itemID":7,"categoryId":3,"shapeID":null,
    "basePower":100,"powerLevelIncrease":0.1,"maxcumulativeItemsPerInventorySlot":9,"baseStats":{"health":1},
    "statsModifiers":[1,2],"customAttributes":{"specialAttackIDs":[4]},"unlockCost":{"itemID":8,"itemCount":10}})");
  // The conversion drops the stats: the entry carries baseStats and two statsModifiers, yet the
  // item ends up with neither, while its slot limit, attack ids and unlock cost come across.
  const GSItem item = synced.ToGSItem();
  EXPECT_EQ(synced._id->Oid, "a");
  EXPECT_FALSE(item.BaseStats);
  EXPECT_TRUE(item.StatsModifiers.empty());
  EXPECT_EQ(item.MaxCumulativeItemsPerInventorySlot, 9);
  EXPECT_THAT(item.CustomAttributes.SpecialAttackIDs, testing::ElementsAre(4));
  EXPECT_EQ(ItemData::Create(*item.UnlockCost).Count, 10);

  // Level 1 is the base, so level 5 adds four increases: 100 * (1 + 0.1 * 4) = 140.
  EXPECT_EQ(GSItemExtension::CalculatePower(item, 5), 140);
  // In category 2 the power is the modifier itself; neither the base power of 9 nor the level
  // enters. With no category, as in the next check, the result is 0.
  EXPECT_EQ(GSItemExtension::CalculatePower({.CategoryID = 2, .BasePower = 9, .PowerModifier = 0.25f}, 5), 0.25f);
  EXPECT_EQ(GSItemExtension::CalculatePower({.BasePower = 9}, 5), 0);
  // A rating beyond the scale still gives a quality: 9 ends at Legendary and -1 at Neutral.
  EXPECT_EQ(ItemQualityConverter::ConvertStarRating(9), ItemQuality::Legendary);
  EXPECT_EQ(ItemQualityConverter::ConvertStarRating(-1), ItemQuality::Neutral);
}

TEST(ItemStats, ArithmeticKeepsTheLeftRecordsDescription) {
  const auto stats =
      FromJsonText<ItemStats>(R"({"_id":{"$oid":"a"},"statsStructureID":3,"health":8,"counterModifier":2})");
  // Operators work field by field: health gives (8 * 8 - 8) / 2 = 28 and the counter modifier (2 *
  // 2 - 2) / 2 = 1. A field that is unset on both sides stays equal to an unset one.
  const ItemStats result = (stats * stats - stats) / 2;
  // Equality looks at the stats alone: the result still has structure id 3, as the next check
  // shows, and the expected record has none.
  EXPECT_EQ(result, (ItemStats{.Health = 28, .CounterModifier = 1}));
  EXPECT_EQ(result.StatsStructureID, 3);
  EXPECT_FALSE(result._id);
  // The id comes from the left operand, and Zero has none, so swapping the operands of a sum
  // changes the description though not the numbers.
  EXPECT_FALSE((ItemStats::Zero() + stats).StatsStructureID);
  // A divisor this close to zero leaves the record as it was; a real division would have turned a
  // health of 8 into 16000.
  EXPECT_EQ(stats / std::optional(0.0005f), stats);
  EXPECT_EQ(stats.GetDictionary().Keys().at(5), "kcharge");
}

TEST(ItemData, IsSentInTheFormOfItsFitting) {
  // The equipment id picks the form: a blank one sends item and level, one starting with temp_
  // sends the item id alone, and a real one sends just itself. Count and the unlocked flag appear
  // in none of them.
  const std::pair<const char*, const char*> cases[] = {
      {" ", R"({"itemID":7,"level":3})"}, {"temp_1", R"({"itemID":7})"}, {"e5", R"({"equipmentID":"e5"})"}};
  for (const auto& [equipmentId, sent] : cases) {
    EXPECT_EQ(ToJsonText(ItemData{.Id = 7, .Level = 3, .Count = 2, .Unlocked = true, .EquipmentId = equipmentId}),
              sent);
  }

  // Reading accepts id and amount as other names for itemID and itemCount; writing uses the latter
  // pair.
  const auto item = FromJsonText<ItemData>(R"({"id":5,"level":1,"amount":2,"unlocked":true,"equipmentID":"e"})");
  // Whole switches off the short form, which would otherwise lose the item id, level and count of
  // a fitted item.
  const WriteContext whole{.Whole = true};
  EXPECT_EQ(ToJsonText(item, JsonStyle::Compact, whole),
            R"({"itemID":5,"level":1,"itemCount":2,"unlocked":true,"equipmentID":"e"})");
  // The context reaches items at any depth of what is written.
  const std::map<std::string, std::vector<std::optional<ItemData>>> nested{{"slots", {item}}};
  EXPECT_EQ(ToJsonText(nested, JsonStyle::Compact, whole),
            R"({"slots":[{"itemID":5,"level":1,"itemCount":2,"unlocked":true,"equipmentID":"e"}]})");
  EXPECT_EQ(ToJsonText(nested), R"({"slots":[{"equipmentID":"e"}]})");
  EXPECT_EQ(ToJsonText(item), R"({"equipmentID":"e"})");
  // Count and the unlocked flag take no part in equality: the item read has 2 and true, the
  // expected one neither. The level does count, as the next line shows.
  EXPECT_EQ(item, (ItemData{.Id = 5, .Level = 1, .EquipmentId = "e"}));
  EXPECT_NE(item, (ItemData{.Id = 5, .EquipmentId = "e"}));
}

TEST(ItemTransactionData, ConvertsToItsSignedChange) {
  const auto change = FromJsonText<ItemTransactionData>(R"({"type":"REMOVE","itemID":4,"delta":-2,"newCount":1})");
  EXPECT_EQ(change.Transaction(), ItemTransactionData::TransactionType::Remove);
  // The count is the signed delta of -2, not the newCount of 1, so a removal can be added to a
  // held amount as it is.
  EXPECT_EQ(change.ToItemData().Count, -2);
}

TEST(Reward, EveryKindRoundTripsAndAnUnknownOneIsRefused) {
  const std::string text = R"([{"type":"currency","amount":5,"levelMod":0.5,"currencyType":"XP"},)"
                           R"({"type":"item","rarityValueLocaID":2,"itemID":1,"itemCount":2,"level":3},)"
                           R"({"type":"newTask","taskID":"4"},{"type":"compensation"},{"type":"calendarPass"}])";
  // The comparison is on text, so it also fixes the order of the fields and that unset ones are
  // left out, as in the bare compensation entry.
  EXPECT_EQ(ToJsonText(FromJsonText<std::vector<Shared<Reward>>>(text)), text);
  EXPECT_THROW(FromJsonText<Shared<Reward>>(R"({"type":"hat"})"), JsonError);
}

TEST(Reward, MapsEventKeysAndCurrencies) {
  using enum Reward::EventType;
  // Case is ignored, but a tail matters by key: levelUp2 is no longer a level-up, whereas
  // questLineStars_3 still maps to its event.
  const std::pair<const char*, Reward::EventType> events[] = {{"", Unknown},
                                                              {"LEVELUP", LevelUp},
                                                              {"levelUp2", Unknown},
                                                              {"dismantle-item-guarenteed", DismantleGuaranteed},
                                                              {"DismantleX", DismantleDropped},
                                                              {"questLineStars_3", QuestLineStars}};
  for (const auto& [key, event] : events) {
    CurrencyReward reward;
    reward.EventKey = key;
    EXPECT_EQ(reward.Event(), event) << key;
  }
  EXPECT_EQ(CurrencyReward("Xp", 1).CurrencyType(), Currencies::XP);
  // A currency name may carry a tail too, and one that fits no single currency, such as timer,
  // gives ALL. CurrencyCost differs here: it returns no value for a strange name.
  EXPECT_EQ(CurrencyReward("TICKET4", 1).CurrencyType(), Currencies::Ticket);
  EXPECT_EQ(CurrencyReward("timer", 1).CurrencyType(), Currencies::ALL);
}

TEST(CostsData, SplitsAPriceByKind) {
  const CostsData costs(FromJsonText<Price>(R"([{"type":"currency","currencyType":"Credits","amount":1},null,
    {"type":"item","itemID":8,"itemCount":3},{"type":"currency","currencyType":"credits","amount":2}])"));
  // Names are lowered before they become keys, so Credits and credits meet in one entry. The later
  // amount replaces the earlier: the result is 2, not the sum 3. The null entry is skipped.
  EXPECT_EQ(ToJsonText(costs.CurrencyCosts), R"({"credits":2})");
  ASSERT_EQ(costs.ItemCosts.size(), 1u);
  EXPECT_EQ(costs.ItemCosts[0].Count, 3);
  EXPECT_EQ(ToJsonText(CostsData(Currencies::PrestigePoints, 4).CurrencyCosts), R"({"prestigepoints":4})");
}

TEST(CurrencyCost, NamesACurrencyInAnyCaseAndNoneForAStrangeName) {
  const std::pair<std::string_view, std::optional<Currencies>> cases[] = {{"credits", Currencies::Credits},
                                                                          {"Sparks", Currencies::Sparks},
                                                                          {"CREDITS", Currencies::Credits},
                                                                          {"gold", std::nullopt},
                                                                          {"", std::nullopt}};
  for (const auto& [name, currency] : cases) {
    EXPECT_EQ(crafting::CurrencyCost(std::string(name), 5).Currency(), currency) << name;
  }
}

TEST(CollectionItemData, WeighsWhatThePlayerHolds) {
  const ItemData guard =
      ItemData::Create(FromJsonText<GSItem>(R"({"starRating":3,"unlockCost":{"itemID":8,"itemCount":3}})"));
  const auto price = FromJsonText<Price>(
      R"([{"type":"item","itemID":8,"itemCount":3},{"type":"currency","currencyType":"CREDITS","amount":50}])");
  const std::vector<ItemData> shards = {{.Id = 8, .Count = 4}};

  const CollectionItemData poor(guard, false, price, shards, {{"credits", 49}});
  EXPECT_EQ(poor.Shard.Held, 4);
  // Four shards cover the three needed, and that is enough here although 49 credits fall short of
  // the price of 50.
  EXPECT_TRUE(poor.CanUpgradeOrCraft());
  // Credits do affect nothing but the last term at most: with shards in hand 1 is taken off, while
  // the rich case below, with the credits but no shards, loses 10 and so ranks lower.
  EXPECT_EQ(poor.GetSortingNumber(nullptr), 2147483647 - 100000 - 300 - 1);
  // For an item on a unit the number is the largest int less the unit's index, 2147483647 - 2,
  // which puts it above the unfitted results.
  EXPECT_EQ(poor.GetSortingNumber(Share(guards::Unit{.Index = 2})), 2147483645);

  const CollectionItemData rich(guard, false, price, {}, {{"credits", 50}});
  EXPECT_EQ(rich.GetSortingNumber(nullptr), 2147483647 - 100000 - 300 - 10);
}

// Builds the same rates for each case and varies just the gap, so a difference between two rows
// comes from the special steps or the levels.
crafting::ItemLevelDetails Levelling(int gap) {
  auto details = FromJsonText<crafting::ItemLevelDetails>(R"({
    "increasePerLevel":{"stats":{"health":0.5},"statMods":{"health":1}},
    "specialIncreasePerLevel":{"stats":{"health":2},"statMods":{"speed":3}},
    "baseCost":{"credits":100},"baseCostIncrease":0.5,"consumableCost":{"itemID":6,"amount":4}})");
  details.SpecialIncreaseGap = gap;
  return details;
}

TEST(ItemLevelingCalculator, StatsGrowByStepsAndSpecialSteps) {
  // Columns are gap, level, health and speed. Level 5 with gap 5 takes four normal steps and one
  // special: 100 * (1 + 4 * 0.5 + 1 * 2) + 4 * 1 = 504, with the flat part added after the
  // multiplication, and speed 3 from the special step. A gap of zero or less means no special
  // steps, giving 304. Level 1 adds nothing, even with gap 1.
  const std::tuple<int, int, float, float> cases[] = {
      {1, 1, 100, 0}, {5, 2, 151, 0}, {5, 5, 504, 3}, {0, 5, 304, 0}, {-2, 5, 304, 0}};
  for (const auto& [gap, level, health, speed] : cases) {
    EXPECT_EQ(ItemLevelingCalculator::CalculateStats({.Health = 100}, Levelling(gap), level),
              (ItemStats{.Health = health, .Speed = speed}))
        << "gap " << gap << ", level " << level;
  }
}

TEST(ItemLevelingCalculator, CostSumsTheLevelsPassed) {
  // Columns are gap, from, to, credits and consumables. Steps cost 100, 150, 200 and so on, so 1
  // to 4 costs 450. Consumables fall due on reaching a multiple of the gap: with gap 2 these are
  // levels 2 and 4, hence 2 * 4 = 8. The last row would exceed an int, and the sum stops at its
  // maximum.
  const std::array<int, 5> cases[] = {{5, 1, 2, 100, 0}, {5, 1, 3, 250, 0}, {5, 3, 3, 0, 0},
                                      {2, 1, 4, 450, 8}, {0, 1, 4, 450, 0}, {0, 1, 100'000, 2147483647, 0}};
  for (const auto& [gap, from, to, credits, consumables] : cases) {
    const auto cost = ItemLevelingCalculator::CalculateCost(Levelling(gap), from, to);
    EXPECT_EQ(cost.Credits, credits) << from << " to " << to;
    EXPECT_EQ(cost.ItemsData.Count, consumables) << from << " to " << to;
    // The consumable's id is set even when its count is 0, so callers must look at the count.
    EXPECT_EQ(cost.ItemsData.Id, 6);
  }
}

TEST(SyncedDocuments, ChooseTheirNestedKinds) {
  const auto attack = FromJsonText<SpecialAttacks>(R"({"specialAttackID":1,"targetDetails":{"applyState":
    {"stateType":"attackerStat","rounds":2,"statsDelta":{"attackerStats":{"kinetic":{"value":0.5}}}}}})");
  // The stateType text chose the class while reading; As then gives access to the fields that this
  // kind alone declares.
  const auto state = attack.TargetDetails.ApplyState.As<SpecialAttacks::AppliedStateAttackerStat>();
  EXPECT_EQ(state->StatsDelta.Values.at("kinetic").Value, 0.5f);

  // Three type fields are resolved in one read: the table's own, that of its use and those of the
  // rewards in its lists.
  const auto table = FromJsonText<Shared<LootTables>>(R"({"tableID":3,"type":"dropTable","noOfDrops":2,
    "use":{"type":"challenge","challengeID":11},"rarityValues":{"rare":{"percentChance":5,"content":{"itemID":[7]}}},
    "items":{"common":[{"type":"item","itemID":9}]},"guarenteedRewards":[{"type":"currency"}]})")
                         .As<LootTableDropTable>();
  EXPECT_EQ(table->NumberOfDrops, 2);
  EXPECT_EQ(table->Use.As<LootTables::UseChallenge>()->Id, 11);
  EXPECT_THAT(table->RarityValues.at("rare").Content->ItemId, testing::ElementsAre(7));
  EXPECT_EQ(table->Items.at("common").at(0).As<ItemReward>()->Id, 9);
  EXPECT_EQ(table->GuarenteedReward.size(), 1u);
}

}  // namespace
}  // namespace corvane::items
