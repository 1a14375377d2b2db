/*
 * Checks the item services together: the catalogue's lookups, the inventory's bookkeeping, the
 * stat service's sums and the wait for sources before the item search starts. Synced collections
 * come in through sync.Put and a starting inventory through Hold. Changes then arrive as deltas
 * through OnInventoryModified or as totals through OnInventoryItemsChanged, and Held prints what
 * is left. Where a service asks the backend, AnswerLast supplies the reply.
 */
#include "game/battle/flow/model/battle_collections.h"
#include "game/items/find/find_item_service.h"
#include "game/items/popups/item_info_popup.h"
#include "game/ui/blocker_signal.h"
#include "items_fixture.h"

namespace corvane::items {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct ItemServicesTest : test::ItemsFixture {
  /// "id@level=count" for each entry.
  std::vector<std::string> Held() {
    // Keeps the inventory's order, which the tests check as well. A missing level or count prints
    // as 0, so 0 may mean either.
    std::vector<std::string> held;
    for (const ItemData& item : Inventory().Inventory().Items) {
      held.push_back(fmt::format("{}@{}={}", *item.Id, item.Level.value_or(0), item.Count.value_or(0)));
    }
    return held;
  }

  void Hold(std::string_view basicItems) {
    LoadCharacter(fmt::format(R"({{"inventory": {{"basic_items": {}}}}})", basicItems));
  }

  Shared<guards::Unit> FullUnit(int weaponLevel) {
    const auto unit = MakeShared<guards::Unit>();
    // Counts on the ids from Pilot to Sensor being consecutive. Each item is completed from the
    // catalogue before its category picks the slot.
    for (int id = Pilot; id <= Sensor; ++id) {
      const ItemData item = Catalogue().Complete({.Id = id, .Level = id == Weapon ? weaponLevel : 1});
      unit->SetItemByCategory(item.Category(), item);
    }
    return unit;
  }

  IStatService& Stats() { return Get<IStatService>(); }
};

TEST_F(ItemServicesTest, OnlyARealChangeOfTheCollectionsIsAnnounced) {
  test::Heard<data::CloudSyncGameItemCollectionChanged> changes(bus);
  sync.Put<GameItemsCollection>("[]");
  // A new studio name is no real change, so this announces nothing; kinetic going from 40 to 41
  // below is one.
  sync.Put<BaseStatsStructuresCache>(
      R"([{"statsStructureID": 1, "kinetic": 40, "studioName": "new"}, {"statsStructureID": 2, "health": 100}])");
  EXPECT_TRUE(changes.All.empty());

  Hold(R"([{"itemID": 3, "level": 1, "itemCount": 1}])");
  sync.Put<BaseStatsStructuresCache>(R"([{"statsStructureID": 1, "kinetic": 41}])");
  EXPECT_EQ(changes.All.size(), 1u);
  EXPECT_EQ(Inventory().Inventory().Items.at(0).GameItemData.BaseStats.value().Kinetic, 41);
}

TEST_F(ItemServicesTest, EachPilotGetsItsOwnTilesOfASyncedGrid) {
  sync.Put<battle::GridsCache>(
      R"([{"gridID": 0, "rowCount": 2, "colCount": 1, "tiles": [{"y": 0, "x": 0}, {"y": 0, "x": 1}]}])");
  // Pilot 99 finds the second tile valid while pilot 1 does not, so marks made for one pilot must
  // not show in the other's tiles.
  const auto positions = Catalogue().GetPilotPositions({{Pilot, 0}, {99, 0}, {Pilot, -1}});
  ASSERT_EQ(positions.at("1").size(), 2u);
  EXPECT_EQ(positions.at("1")[1].IsValid, false);
  EXPECT_EQ(positions.at("99")[1].IsValid, true);
}

TEST_F(ItemServicesTest, ShardsAreSummedAndItemsOrderedByStars) {
  // Five entries become four: the shards merge into 3 + 4 = 7, while the two weapons stay apart.
  const auto combined = Catalogue().CombineItemsAndShards(
      {{.Id = Weapon}, {.Id = Shard, .Count = 3}, {.Id = Weapon}, {.Id = Shard, .Count = 4}, {.Id = Oddity}});
  ASSERT_EQ(combined.size(), 4u);
  EXPECT_EQ(combined[0].Id, Oddity);
  EXPECT_EQ(combined[1].Count, 7);
}

TEST_F(ItemServicesTest, StatsPowerAndStarsOfAUnit) {
  // (100 x (0.5 x 2 + 1) + 50) x 1.3
  EXPECT_EQ(Stats().CalculateTotalPower(FullUnit(3)), 325);
  // At level 1 the level term falls away: (100 x 1 + 50) x 1.3 = 195. The delta is the second
  // unit's power less the first's, here -130.
  EXPECT_EQ(Stats().CalculateTotalPowerDelta(FullUnit(3), FullUnit(1)), 195 - 325);
  EXPECT_FLOAT_EQ(Stats().CalculateUnitStarRating(FullUnit(1), false), 1.5f);

  IStatService::UnitsStats all;
  // The null unit and the empty one are left out of the result. No reply is supplied, as these
  // stats are worked out locally.
  Stats().CalculateUnitsStats({nullptr, MakeShared<guards::Unit>(), FullUnit(1)},
                              {this, [&](const IStatService::UnitsStats& stats) { all = stats; }});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_FLOAT_EQ(all[0].Stats.Kinetic, 40 * 1.75f);
  EXPECT_FLOAT_EQ(all[0].Stats.Health, 300 * 1.5f);
}

TEST_F(ItemServicesTest, AnItemWithoutStatsSendsTheUnitsToTheBackend) {
  const auto unit = FullUnit(1);
  unit->Weapon = Catalogue().Complete({.Id = Oddity, .Level = 1});
  unit->Guard->Unlocked = true;
  test::Heard<ui::BlockerSignal> blockers(bus);
  const auto ownBlockers = [&] {
    std::vector<ui::BlockerStatus> statuses;
    for (const ui::BlockerSignal& blocker : blockers.All) {
      if (blocker.Caller == "StatService") statuses.push_back(blocker.Status);
    }
    return statuses;
  };
  float health = 0;
  // Starts out filled, so it is empty later only if the callback ran before any signal of the stat
  // service.
  std::vector<ui::BlockerStatus> blockersBeforeAnswer{ui::BlockerStatus::Loading};
  Stats().CalculateUnitsStats({unit}, {this, [&](const auto& stats) {
                                         health = stats.at(0).Stats.Health;
                                         blockersBeforeAnswer = ownBlockers();
                                       }});
  AnswerLast(R"({"unitStatList": [{"unitIndex": 0, "stats": {"health": 7}}]})");
  EXPECT_EQ(health, 7);
  // The stats reach the caller before the blocker is lowered.
  EXPECT_TRUE(blockersBeforeAnswer.empty());
  EXPECT_THAT(ownBlockers(), ElementsAre(ui::BlockerStatus::Complete));
}

TEST(FindItemServiceStart, WaitsForSourcesStillStartingButNotForOnesThatFailed) {
  struct Start final : Object, app::IGSInitialize {
    Start(bool initialized, bool initializing) : Initialized(initialized), Initializing(initializing) {}
    bool IsInitialized() const override { return Initialized; }
    bool IsInitializing() const override { return Initializing; }
    bool IsBlocking() const override { return false; }
    Async<bool> InitializeAsync() override { co_return true; }
    bool Initialized;
    bool Initializing;
  };
  const Start started(true, false);
  const Start starting(false, true);
  // Neither started nor starting counts as settled, so one failed source does not hold up the
  // rest.
  const Start failed(false, false);
  EXPECT_TRUE(AreSourcesSettled({&started, &started, &started}));
  EXPECT_TRUE(AreSourcesSettled({&started, &failed, &started}));
  EXPECT_FALSE(AreSourcesSettled({&started, &starting, &failed}));
}

TEST_F(ItemServicesTest, ComparisonsReadFromLeftToRight) {
  using enum StatComparisonResult;
  // Between two nonzero values the result describes the right one: 3 against 5 is GreaterThan. A
  // zero on the right gives Added and one on the left Removed, with separate results when the
  // other value is negative.
  const std::tuple<float, float, StatComparisonResult> cases[] = {
      {3, 5, GreaterThan},       {5, 3, LessThan},           {3, 3, Equal}, {2, 0, Added}, {0, 5, Removed},
      {-2, 0, AddedButNegative}, {0, -1, RemovedAndNegative}};
  for (const auto& [left, right, result] : cases) {
    const auto rows = Stats().CompareStats({.Speed = left}, {.Speed = right}, {.IncludeAll = false});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Result, result) << left << " against " << right;
    EXPECT_EQ(rows[0].Value, right);
    EXPECT_EQ(rows[0].DeltaValue, std::abs(right - left));
  }
  // A tiny speed is listed, but its comparison with none is dropped, so comparing has a tolerance
  // that listing lacks.
  EXPECT_EQ(Stats().ListStats({.Speed = 0.001f}, false).size(), 1u);
  EXPECT_TRUE(Stats().CompareStats({.Speed = 0.001f}, {}, {.IncludeAll = false}).empty());
}

TEST_F(ItemServicesTest, GrantsStackByLevelAndANewPilotCountsOnce) {
  Hold(R"([{"itemID": 3, "level": 1, "itemCount": 1}, {"itemID": 7, "level": 1, "itemCount": 4}])");
  // The weapon's new level gets its own entry and level 1 grows to 1 + 2 = 3. The shard joins the
  // level 1 entry despite its level 9: 4 + 1 = 5.
  OnInventoryModified({{Weapon, 2, 1}, {Weapon, 1, 2}, {Shard, 9, 1}, {Pilot, 1, 3}});
  EXPECT_THAT(Held(), ElementsAre("3@1=3", "7@1=5", "3@2=1", "1@1=1"));
  EXPECT_EQ(Inventory().Inventory().Items.back().Unlocked, true);
}

TEST_F(ItemServicesTest, AChangeCountsOnceOverDuplicateEntries) {
  Hold(R"([{"itemID": 3, "level": 1, "itemCount": 3}, {"itemID": 3, "level": 1, "itemCount": 2}])");
  OnInventoryModified({{Weapon, 1, 1}});
  EXPECT_THAT(Held(), ElementsAre("3@1=3", "3@1=3"));
  // With no level given, the level 1 entries still match. Taking 4 from 3 + 3 uses up one entry,
  // which is removed, and leaves 2 in the other.
  OnInventoryModified({{.Id = Weapon, .Count = -4}});
  EXPECT_THAT(Held(), ElementsAre("3@1=2"));
  EXPECT_TRUE(log.Texts(LogType::Error).empty());

  // Taking 5 from 2 removes the entry and logs the shortfall rather than keeping a negative count.
  OnInventoryModified({{Weapon, 1, -5}});
  EXPECT_TRUE(Held().empty());
  EXPECT_THAT(log.Texts(LogType::Error), ElementsAre(HasSubstr("Count is less than zero for 3 : 1")));
}

TEST_F(ItemServicesTest, StateReportsSetTotals) {
  Hold(R"([{"itemID": 3, "level": 1, "itemCount": 3}, {"itemID": 4, "level": 1, "itemCount": 2, "equipmentID": "a"}])");
  // Totals replace counts: the weapon at 0 goes, armour becomes 9 and not 2 + 9, and a core that
  // was not held is not added at 0.
  OnInventoryItemsChanged({{Weapon, 1, 0}, {.Id = Armour, .Count = 9}, {Core, 1, 0}, {Sensor, 2, 1}});
  EXPECT_THAT(Held(), ElementsAre("4@1=9", "6@2=1"));
  EXPECT_FALSE(Inventory().Inventory().Items[0].IsEquipped());
}

TEST_F(ItemServicesTest, CountsLeaveOutFittedCopies) {
  Hold(R"([{"itemID": 3, "level": 1, "itemCount": 4}, {"itemID": 3, "level": 5, "itemCount": 1}])");
  const auto squad = Share(guards::Squad{.Units = {FullUnit(1)}});
  // The equipment id tells this fitted copy from spare, which has the same item id and level. For
  // dismantling, 4 held less 1 fitted leaves 3 of spare, while the fitted copy itself gives 0.
  squad->Units[0]->Weapon->EquipmentId = "a";
  const ItemData spare{Weapon, 1};
  EXPECT_EQ(Inventory().GetAvailableItemsCount(squad, spare), 5);
  EXPECT_EQ(Inventory().GetAvailableItemsCount(squad, spare, spare, 5), 2);
  EXPECT_EQ(Inventory().GetAvailableItemCountDismantling(squad, spare), 3);
  EXPECT_EQ(Inventory().GetAvailableItemCountDismantling(squad, *squad->Units[0]->Weapon), 0);
}

TEST_F(ItemServicesTest, UnlockingSpendsTheShards) {
  Hold(R"([{"itemID": 7, "level": 1, "itemCount": 12}, {"itemID": 2, "level": 1, "itemCount": 0, "unlocked": false}])");
  ItemData unlocked;
  Inventory().Unlock(TransactionRequestPermission::Create(), {Guard},
                     {this, [&](const ItemData& item) { unlocked = item; }});
  // The reply says how many shards were spent: 12 - 10 = 2.
  AnswerLast(R"({"itemID": 2, "itemsConsumed": {"itemID": 7, "itemCount": 10}})");
  EXPECT_THAT(Held(), ElementsAre("7@1=2", "2@0=1"));
  EXPECT_EQ(unlocked.Unlocked, true);
}

// The large popup describes an entry by its description term, which need not be the one of its name.
TEST_F(ItemServicesTest, TheLargePopupDescribesAnItemByItsOwnDescriptionTerm) {
  auto& localization = Get<data::ILocalizationController>();
  GSItem entry;
  // The two terms differ, so the text expected below has to come from the description term. Once
  // that is cleared, the name term does not stand in for it.
  entry.NameID = "sentinel";
  entry.DescriptionID = "heron";
  EXPECT_THAT(ItemInfoDescription(localization, entry), HasSubstr("rail gun"));
  entry.DescriptionID.clear();
  EXPECT_EQ(ItemInfoDescription(localization, entry), "");
}

}  // namespace
}  // namespace corvane::items
