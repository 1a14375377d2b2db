/*
 * Checks the rules behind the item screens that need no scene or container: sorting and searching
 * lists, the dismantle hopper, the index of where items can be found, the choice of quests, and
 * the opening category. Small builders make just enough of an item for a rule to act on. The tests
 * pass plain values in and compare what comes back, and a LogCapture is used where a rule also
 * reports bad data.
 */
#include <gmock/gmock.h>

#include "game/items/model/dismantle_hopper.h"
#include "game/items/model/item_list.h"
#include "game/items/model/item_location.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/items/model/quest_choice.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

using quests::Difficulty;
using testing::ElementsAre;

constexpr int Shard = 800;
constexpr int Metal = 711;

// Filled by position, so it depends on the field order of ItemData: id, level 1, count 1, and the
// fitting in fifth place. The power increase per level is 0, so the base power given is the one
// that counts.
ItemData Weapon(int id, float power, int stars = 1, std::string fitting = {}) {
  return {id,      1,
          1,       {},
          fitting, {.ItemID = id, .CategoryID = 3, .StarRating = stars, .BasePower = power, .PowerLevelIncrease = 0.f}};
}

// Has neither level nor count. The modifier is optional so that a pilot without one can be tested.
ItemData Pilot(int id, std::optional<float> modifier, bool unlocked) {
  return {.Id = id, .Unlocked = unlocked, .GameItemData = {.ItemID = id, .CategoryID = 1, .PowerModifier = modifier}};
}

std::vector<int> IdsOf(const ItemList& list) {
  std::vector<int> ids;
  for (const ItemListEntry& entry : list) ids.push_back(entry.Item.IdOrNone());
  return ids;
}

TEST(ItemList, FittedItemsComeFirstThenPowerThenStars) {
  const ItemList list = SortItemList({{Weapon(1, 100)},
                                      {Weapon(2, 100, 3)},
                                      {Weapon(3, 900)},
                                      {Weapon(4, 50, 1, "a"), Wearer::OtherUnit},
                                      {Weapon(5, 10, 1, "b"), Wearer::SignatureUnit},
                                      {Weapon(6, 100)}});
  // Weapon 5 leads with a power of just 10 because the signature unit wears it, and 4 follows on
  // another unit. Among the free ones 3 has the most power, 2 beats 1 and 6 by its stars, and
  // those two are equal and keep the order they came in.
  EXPECT_THAT(IdsOf(list), ElementsAre(5, 4, 3, 2, 1, 6));
  // Lower numbers stand nearer the front. Being worn by the signature unit takes off a further
  // 536870911, and power and stars together another 1010.
  EXPECT_EQ(GetSortingNumber(list[0]), 1073741823 - 536870911 - 1000 - 10);
}

TEST(ItemList, HugeOrAbsentFiguresDoNotWrap) {
  // A huge power stops at the lowest int; wrapping round would turn it into a large number and
  // send the strongest weapon to the back.
  EXPECT_EQ(GetSortingNumber({Weapon(1, 500000)}), std::numeric_limits<int>::min());
  EXPECT_EQ(GetSortingNumber({Pilot(1, {}, false)}), 1431655765);
  ItemData withoutLevel = Weapon(1, 100, 0, "a");
  withoutLevel.Level.reset();
  // Without a level and with no stars nothing is subtracted, so the plain figure for an item worn
  // by another unit remains.
  EXPECT_EQ(GetSortingNumber({withoutLevel, Wearer::OtherUnit}), 1073741823);
}

TEST(ItemList, LockedPilotsStandBeforeOrAfterTheOwnedOnesByTheirShards) {
  const auto entry = [](ItemData pilot, int held) {
    // The price of 10 shards is set both on the item and in the cost list, and held is how many
    // the player has.
    pilot.GameItemData.UnlockCost = {{Shard, 10}};
    return CollectionItemData(pilot, false, {Share(crafting::ItemCost(Shard, 10))}, {{.Id = Shard, .Count = held}}, {});
  };
  const ItemList list =
      WithLockedPilots({{Pilot(1, 0.1f, true)}}, {entry(Pilot(1, 0.1f, true), 10), entry(Pilot(2, 0.1f, false), 9),
                                                  entry(Pilot(3, 0.2f, false), 0), entry(Pilot(4, 0.1f, false), 10),
                                                  entry(Pilot(5, 0.1f, false), 0)});
  // Pilot 4 has all 10 shards and goes before the owned pilot 1. The other locked ones follow: 3
  // has the higher modifier, and 5 with no shards stands before 2, which has 9. Pilot 1 is in the
  // collection as well but is unlocked, so it is not added a second time.
  EXPECT_THAT(IdsOf(list), ElementsAre(4, 1, 3, 5, 2));
}

TEST(ItemList, AnItemIsFoundByItsFittingOrElseAsAFreeStack) {
  const ItemList list{{Weapon(1, 1, 1, "a")}, {Weapon(1, 1)}, {Weapon(2, 1, 1, "b")}};
  EXPECT_EQ(FindInList(list, Weapon(1, 1, 1, "a")), 0);
  // No entry has the fitting "gone", so the search falls back to the free stack of the same item,
  // at index 1.
  EXPECT_EQ(FindInList(list, Weapon(1, 1, 1, "gone")), 1);
  // Weapon 2 exists only as fitted on "b"; a fitted item is not a match for a free one, so nothing
  // is found.
  EXPECT_FALSE(FindInList(list, Weapon(2, 1)));
}

TEST(ItemList, TheArrowsPassOverPilotsWhileDismantling) {
  // Stepping past the end wraps round to the front: to pilots normally, and to weapons while
  // dismantling. The last line shows the same wrap backwards.
  EXPECT_EQ(StepCategory(ItemCategory::Sensor, 1, false), ItemCategory::Pilot);
  EXPECT_EQ(StepCategory(ItemCategory::Sensor, 1, true), ItemCategory::Weapon);
  EXPECT_EQ(StepCategory(ItemCategory::Weapon, -1, true), ItemCategory::Sensor);
}

TEST(DismantleHopper, AFullHopperTakesMoreOfItsStacksButNoNewOne) {
  DismantleHopper hopper;
  // Twenty stacks fill the hopper. The limit is on the number of stacks and not on the items in
  // them, which already come to 40.
  for (int id = 1; id <= 20; ++id) ASSERT_TRUE(hopper.Add(Weapon(id, 1), 2));
  ItemData otherLevel = Weapon(1, 1);
  // The same item at another level is a separate stack, so it needs a free place of its own.
  otherLevel.Level = 2;
  EXPECT_FALSE(hopper.Add(otherLevel, 1));
  EXPECT_TRUE(hopper.Add(Weapon(1, 1), 3));
  EXPECT_EQ(hopper.CountOf(Weapon(1, 1)), 5);

  // Taking out all 5 removes the stack itself and frees its place. Stack 2 then moves to the
  // front, so the others keep their order.
  hopper.Remove(Weapon(1, 1), 5);
  EXPECT_TRUE(hopper.Add(otherLevel, 1));
  EXPECT_EQ(hopper.Stacks().front().Id, 2);
}

TEST(ItemLocations, OnlyWhatAPlayerCanReachIsIndexed) {
  const auto dropTable = [](int challenge, std::string counter) {
    const auto use = Share(LootTables::UseChallenge());
    use->Id = challenge;
    const auto table = Share(LootTableDropTable());
    table->Use = use;
    table->GroupCounterName = counter;
    table->GuarenteedReward = {Share(ItemReward(Metal, 1))};
    return table;
  };
  const auto sourceTable = [](int id) {
    const auto table = Share(LootTableStandard());
    table->TableId = id;
    table->Items = {{"1", {ItemData{.Id = Metal}}}};
    return table;
  };
  const auto quest = [](int id, bool isLive) {
    const auto battle = Share(quests::ChallengeRequirementData());
    battle->ChallengeId = id;
    // The quest and the challenge it requires share one number, which links quest 1 to drop table
    // 1 and so on.
    return Share(quests::QuestDataSynced{.Id = id, .IsLive = isLive, .Requirements = {battle}});
  };
  economy::BackendProduct offered{.ProductID = 1, .Rewards = {{.ItemId = Metal}}};
  economy::BackendProduct cancelled{.ProductID = 2, .Rewards = offered.Rewards};
  // This product offers the same reward as the other, so being cancelled is the only reason for it
  // to be absent.
  cancelled.CancelRequirements.emplace().ProductCanceled = true;
  using Day = challenges::CalendarRewards::DateRewards;
  const auto passDay = Share(Day{.RewardIndex = 3, .BattlePassRewards = {Share(ItemReward(Metal, 2))}});
  const auto otherDay = Share(Day{.RewardIndex = 4, .BasicRewards = {Share(ItemReward(Metal + 1, 2))}});

  const auto index = IndexItemLocations(
      {.ItemIds = {Metal, Metal + 1},
       .LootTables = {dropTable(1, "battle"), dropTable(2, "arena"), dropTable(3, "battle"), sourceTable(10),
                      sourceTable(20)},
       .Sources = {Share(economy::SourceDetails{.TableDistribution = {{"a", {10}}, {"b", {10}}}})},
       .Quests = {quest(1, true), quest(2, true), quest(3, false)},
       .QuestLines = {Share(quests::QuestLinesSynced{.Id = 5, .IsLive = true, .Quests = {1, 2, 3}}),
                      Share(quests::QuestLinesSynced{.Id = 6, .IsLive = false, .Quests = {1}})},
       .DropLists = {Share(data::DismantleDropList{.DropId = 7, .GuaranteedRewards = {Share(ItemReward(Metal, 1))}})},
       .DismantleRules = {Share(data::DismantleDetails{.CategoryID = 3, .StarRating = 2, .DropID = 7}),
                          Share(data::DismantleDetails{.CategoryID = 4, .DropID = 8})},
       .Products = {offered, cancelled},
       .CalendarDays = {passDay, otherDay}});

  const ItemLocation& metal = index.at(Metal);
  EXPECT_THAT(metal.QuestLines, ElementsAre(testing::FieldsAre(Difficulty::Easy, 5, 1)));
  // Table 10 is named by two distributions but listed once; table 20 holds the metal too, but no
  // source refers to it.
  EXPECT_THAT(metal.SourceTables, ElementsAre(10));
  // The rule for category 3 with 2 stars leads to drop list 7, which gives the metal. The other
  // rule names list 8, which does not exist, and adds nothing.
  EXPECT_THAT(metal.ItemsDismantled, ElementsAre(testing::Pair(ItemCategory::Weapon, 2)));
  EXPECT_THAT(metal.ShopProducts, ElementsAre(1));
  EXPECT_THAT(metal.Calendar, ElementsAre(3));
  EXPECT_EQ(metal.ItemId, Metal);
  EXPECT_FALSE(metal.Salary);
  // The second item appears in a calendar day alone, so its entry exists but its other places stay
  // empty. Days count whether the reward is a basic one or from the battle pass.
  EXPECT_TRUE(index.at(Metal + 1).QuestLines.empty());
  EXPECT_THAT(index.at(Metal + 1).Calendar, ElementsAre(4));
}

TEST(ItemLocationText, WritesALineForEachFieldThatHoldsSomething) {
  // Salary is a plain flag and is written even when false, while empty collections get no line.
  EXPECT_EQ((ItemLocation{.ItemId = 5}).ToString(), "itemId:5\nsalary:False\n");
  const ItemLocation full{.ItemId = 7,
                          .SourceTables = {1, 10},
                          .QuestLines = {{}},
                          .CalendarChallengeLocations = {{}, {}},
                          .Calendar = {2},
                          .ItemsDismantled = {{ItemCategory::Weapon, 2}, {ItemCategory::Core, 3}},
                          .ShopProducts = {4}};
  // Locations without a text of their own are written as their type name, and dismantled items
  // take one line per category.
  EXPECT_EQ(full.ToString(),
            "itemId:7\nsourceTables:[1,10]\nquestLines:[corvane::quests::QuestLineLocation]\nsalary:False\n"
            "calendar:[2]\nitemsDismantled:\nWeapon,2\nCore,3\nCalendarChallengeLocations:["
            "corvane::items::CalendarChallengeLocation,corvane::items::CalendarChallengeLocation]\nshopProducts:[4]\n");
}

TEST(QuestChoice, AFewAreAllOfferedAndOfManyTheBest) {
  const auto line = [](int id, std::vector<int> stars) {
    const auto made = Share(quests::QuestLineData{.Id = id});
    for (int i = 0; i < std::ssize(stars); ++i) {
      const auto quest = Share(quests::QuestData());
      quest->Id = id * 10 + i;
      quest->StarsAwarded = stars[i];
      made->QuestCollection[std::to_string(i)] = quest;
    }
    return made;
  };
  const std::vector<quests::QuestLineLocation> six{{Difficulty::Easy, 1, 10}, {Difficulty::Easy, 1, 11},
                                                   {Difficulty::Easy, 1, 12}, {Difficulty::Hard, 2, 20},
                                                   {Difficulty::Hard, 2, 21}, {Difficulty::Hard, 2, 22}};
  const auto best = [&](std::vector<int> easy, std::vector<int> hard) {
    return ChooseQuests(six, {{Difficulty::Easy, {line(1, easy)}}, {Difficulty::Hard, {line(2, hard)}}})
        .at(0)
        .Quest->Id;
  };
  // Quests 10 to 12 and 21 all have 3 stars, and the hard one is chosen. In the next check no
  // quest has 3, and of 11, 12 and 20 with 2 stars each the easy 11 is chosen.
  EXPECT_EQ(best({3, 3, 3}, {1, 3, 0}), 21);
  EXPECT_EQ(best({1, 2, 2}, {2, 0, 0}), 11);
  // With no lines to look in, a choice is still returned, but its Line is empty, so callers must
  // check before using it.
  EXPECT_FALSE(ChooseQuests(six, {}).at(0).Line);

  const auto few = ChooseQuests({six.begin(), six.end() - 1}, {{Difficulty::Easy, {line(1, {0, 0, 0})}}});
  ASSERT_EQ(few.size(), 4u);
  EXPECT_EQ(few[2].Position, 3);
  EXPECT_FALSE(few[3].Line);
}

// Synced quest lines may carry a difficulty number that the game has no name for: such an entry is logged and left
// out of the choice, and is never an index into the row kinds.
TEST(QuestChoice, AnUnknownDifficultyIsLoggedAndLeftOut) {
  const auto strange = static_cast<Difficulty>(7);
  const test::LogCapture log;
  EXPECT_EQ(ContractTypeOf(Difficulty::Hard), FindPanelObjectType::ContractHard);
  EXPECT_EQ(ContractTypeOf(strange), FindPanelObjectType::None);

  // Four unknown entries are left between a medium and an easy one, and the easy one is chosen.
  std::vector<quests::QuestLineLocation> six(6, {strange, 1, 10});
  six.front() = {Difficulty::Medium, 2, 20};
  six.back() = {Difficulty::Easy, 3, 30};
  const auto chosen = ChooseQuests(six, {});
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].Location.Line, 3);
  EXPECT_TRUE(ChooseQuests(std::vector(6, quests::QuestLineLocation{strange, 1, 10}), {}).empty());
  // The first message comes from ContractTypeOf. The mixed list then logs its 4 unknown entries
  // and the last list all 6, and because nothing remains there, the closing message follows once.
  std::vector<std::string> expected{"FindPanel: Invalid difficulty 7!"};
  expected.insert(expected.end(), 4 + 6, "FindPanel: What is this difficulty even: 7");
  expected.push_back("FindPanel: Unknown quest find object parameters");
  EXPECT_EQ(log.Texts(LogType::Log), expected);
}

// The where-to-find panel's dismantle row opens the screen with its mode alone: the screen then has no category, logs
// it, and shows weapons; a category that it lists, or an item's own, is kept.
TEST(ItemViewOnLoadParams, AModeAloneOpensOnWeaponsAndIsLogged) {
  const test::LogCapture log;
  const ItemViewOnLoadParams dismantle = ReadItemViewParams(GotoOptions::Dismantle);
  EXPECT_EQ(dismantle.GoToOption, GotoOptions::Dismantle);
  EXPECT_EQ(OpeningCategory(dismantle.ItemCategory), ItemCategory::Weapon);
  // A category that the screen lists is kept and logs nothing, so the two errors below come from
  // the mode alone and from Guard.
  EXPECT_EQ(OpeningCategory(ReadItemViewParams(ItemCategory::Core).ItemCategory), ItemCategory::Core);
  EXPECT_EQ(OpeningCategory(ItemCategory::Guard), ItemCategory::Weapon);
  EXPECT_EQ(log.Texts(LogType::Error),
            (std::vector<std::string>{"ItemView: Invalid category Default", "ItemView: Invalid category Guard"}));
}

}  // namespace
}  // namespace corvane::items
