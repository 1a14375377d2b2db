/*
 * Runs crafting, shard upgrades, levelling and dismantling against a small catalogue and inventory
 * written as JSON, first at the services and then through the views that use them. CraftingTest
 * puts the tables into the sync store, binds the services and fires a character on the bus;
 * UpgraderTest derives from it, gives the player another stock with a level and credits, and
 * builds the upgrader from its template. An action leaves a request with the test's backend, the
 * test answers or refuses the newest one, and the outcome is read from the inventory, the squad,
 * the bus, the sounds or the scene nodes. Refusals are counted twice over, as notices on the bus
 * and as calls to the caller's failure callback.
 */
#include <algorithm>

#include "../items/items_fixture.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/effects.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/app/view_signals.h"
#include "game/crafting/collection/collection_card.h"
#include "game/crafting/collection/collection_item_slot.h"
#include "game/crafting/collection/collection_pilot_visual.h"
#include "game/crafting/crafting_service.h"
#include "game/crafting/dismantling_service.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/crafting/item_collection_service.h"
#include "game/crafting/model/crafting_collections.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/data/model/data_collections.h"
#include "game/guards/equipment/equipment_upgrader.h"
#include "game/guards/equipment_controller.h"
#include "game/guards/guard_squad_controller.h"
#include "game/items/item_signals.h"
#include "game/items/model/item_view_on_load_params.h"
#include "game/items/screen/crafting_component.h"
#include "game/items/screen/i_item_handler.h"
#include "game/items/screen/item_level_up_panel.h"
#include "game/tutorial/model/tutorial_signals.h"
#include "game/ui/blocker_signal.h"
#include "game/ui/molecules/item_preview.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "support/log_capture.h"
#include "support/silent_audio.h"

namespace corvane::crafting {
namespace {

using items::ItemData;

// Two chains: 100 to 101 to 102, and 200 to 201. The first step costs 500 credits and 20 of item
// 7, the second 900 and 25. The step of 200 names item 7 as its featured cost but prices nothing,
// which is the broken case several tests rely on. The rows are not in chain order, so the links
// have to be followed through nextStarRatingID.
constexpr std::string_view Steps = R"([
  {"itemID": 102, "isHighestStarRating": true},
  {"itemID": 101, "nextStarRatingID": 102, "featuredCost": 7,
   "cost": [{"type": "currency", "currencyType": "CREDITS", "amount": 900}, {"type": "item", "itemID": 7, "itemCount": 25}]},
  {"itemID": 100, "nextStarRatingID": 101, "featuredCost": 7,
   "cost": [{"type": "currency", "currencyType": "CREDITS", "amount": 500}, {"type": "item", "itemID": 7, "itemCount": 20}]},
  {"itemID": 200, "nextStarRatingID": 201, "featuredCost": 7, "cost": []},
  {"itemID": 201, "isHighestStarRating": true}])";

// Entry 100 alone has an unlock cost, ten of item 7; tests that ask about a locked 102 or 200
// depend on the others having none. Item 3 is the weapon, 7 the shard and 20 the consumable of a
// level.
constexpr std::string_view Entries = R"([
  {"itemID": 100, "categoryID": 2, "starRating": 1, "statsModifierIDs": [2], "unlockCost": {"itemID": 7, "itemCount": 10}},
  {"itemID": 101, "categoryID": 2, "starRating": 2, "statsModifierIDs": [2]},
  {"itemID": 102, "categoryID": 2, "starRating": 3, "statsModifierIDs": [2]},
  {"itemID": 200, "categoryID": 2, "starRating": 1, "statsModifierIDs": [2]},
  {"itemID": 201, "categoryID": 2, "starRating": 2, "statsModifierIDs": [2]},
  {"itemID": 3, "categoryID": 3, "starRating": 1, "basePower": 100, "powerLevelIncrease": 0.5, "baseStatsID": 1},
  {"itemID": 7, "categoryID": 9}, {"itemID": 20, "categoryID": 10}])";

// The stock and the two counters belong to the fixture, so each test starts from the same
// inventory with both counters at zero.
struct CraftingTest : test::ItemsFixture {
  CraftingTest() {
    sync.Put<EquipmentCraftingDetailsCache>(Steps);
    sync.Put<items::GameItemsCollection>(Entries);
    // The tests further down show what this row yields: level 2 of item 3 takes three of item 20
    // beside the credits, level 3 takes credits alone.
    sync.Put<ItemLevelDetailsCache>(R"([{"itemID": 3, "specialIncreaseGap": 2, "baseCost": {"credits": 100},
      "consumableCost": {"itemID": 20, "amount": 3}}])");
    container->Bind<test::OpenFeatures>().As<app::IFeatureController>();
    container->Bind<test::FakeTutorial>().As<test::FakeTutorial, tutorial::IFTUEController>();
    container->Bind<test::SilentAudio>().As<test::SilentAudio, app::IAudioController>();
    container->Bind<guards::GuardSquadController>().As<guards::ISquadController>();
    container->Bind<guards::EquipmentController>().As<guards::IEquipmentController>();
    container->Bind<CraftingService>().As<ICraftingService>();
    container->Bind<DismantlingService>();
    // The result is dropped: the call is there so that the controller exists before the character
    // is fired below.
    Get<guards::IEquipmentController>();
    bus.Subscribe<ui::NoticePopupSignal>({this, [this] { ++notices; }});

    const auto character = MakeShared<backend::CharacterData>();
    // The 22 shards are chosen to lie between the prices: enough for the unlock (10) and the step
    // from 100 (20), too few for the step from 101 (25). Four of item 20 pay for one level at
    // three apiece and not for a second.
    character->InventoryData = FromJsonText<items::InventoryData>(R"({
      "basic_items": [{"itemID": 3, "level": 1, "itemCount": 5}, {"itemID": 7, "level": 1, "itemCount": 22},
                      {"itemID": 20, "level": 1, "itemCount": 4}],
      "unique_items": [{"itemID": 100, "itemCount": 1, "unlocked": true}, {"itemID": 200, "itemCount": 1, "unlocked": true}]})");
    bus.Fire(character);
  }

  ICraftingService& Crafting() { return Get<ICraftingService>(); }
  guards::ISquadController& Squads() { return Get<guards::ISquadController>(); }
  // Counts what reaches the caller, apart from the notices that reach the player, so that a test
  // can tell the two paths from each other.
  Callback<void()> CountFailure() {
    return {this, [this] { ++failures; }};
  }
  // Asks for one weapon to go from level 1 to level 2; the request is not answered here.
  void LevelWeapon() { Crafting().LevelItem(Paid, {Weapon, 1}, 2, {}, CountFailure()); }
  // The first Frames lets a pending action put its request out, the second lets the refusal be
  // handled. At least one request must have been sent by then: the index is the unsigned size less
  // one and would wrap round on an empty list.
  void RefuseLast() {
    Frames();
    backend->Answer(backend->Requests.size() - 1, "", R"({"error": "not-enough-items"})");
    Frames();
  }
  // An entry without a level counts as level 1, and an item that is not held gives 0. Only the
  // first matching stack is read, and it must carry a count.
  int Held(int id, int level = 1) {
    for (const ItemData& item : Inventory().Inventory().Items) {
      if (item.Id == id && item.Level.value_or(1) == level) return *item.Count;
    }
    return 0;
  }

  // The permission that the crafting calls take as their first argument; one made here serves a
  // whole test.
  const items::TransactionRequestPermission Paid = items::TransactionRequestPermission::Create();
  int notices = 0;
  int failures = 0;
};

// The same entries are put a second time, so the links between the stars have to survive a rebuild
// of the catalogue and not just its first load. Each star must know the whole chain, itself
// included.
TEST_F(CraftingTest, ARebuiltCatalogueKnowsEachGuardAcrossItsStars) {
  sync.Put<items::GameItemsCollection>(Entries);
  for (const int id : {100, 101, 102}) EXPECT_EQ(Catalogue().GetItem(id).UpgradeTree, (std::set{100, 101, 102}));
  EXPECT_EQ(Crafting().GetItemsRelatedToShard(Shard).size(), 3u);
}

TEST_F(CraftingTest, TheUpgradesOfAShardAreEveryStarOfTheChainThatCostsIt) {
  // Only the first star names the shard as its unlock: the chain, not the catalogue, gives the rest.
  std::vector<std::pair<int, bool>> stars;
  // The stars come lowest first. Only 100 is in the inventory and unlocked; 101 and 102 are listed
  // all the same, as locked.
  for (const ItemData& star : Crafting().GetShardUpgrades(Shard)) stars.emplace_back(*star.Id, *star.Unlocked);
  EXPECT_EQ(stars, (std::vector<std::pair<int, bool>>{{100, true}, {101, false}, {102, false}}));
  // Item 20 is what a level consumes, but no star step costs it, so it has no upgrades.
  EXPECT_TRUE(Crafting().GetShardUpgrades(20).empty());
}

TEST_F(CraftingTest, TheShardsNeededFollowTheLockAndTheStar) {
  // A locked guard is measured against its unlock cost: 22 held against 10. An unlock takes shards
  // alone, hence no price.
  const auto locked = Crafting().GetShardStanding({.Id = 100, .Unlocked = false});
  EXPECT_EQ(locked->Required, 10);
  EXPECT_TRUE(locked->CanUnlock());
  EXPECT_FALSE(locked->Price);

  // Once unlocked, the same guard is measured against its step to 101: 20 shards and 500 credits.
  const auto first = Crafting().GetShardStanding({.Id = 100, .Unlocked = true});
  EXPECT_EQ(std::tuple(first->Held, first->Required, first->Price->Amount(), *first->Next->Id),
            std::tuple(22, 20, 500, 101));
  EXPECT_TRUE(first->CanUpgrade());
  // The step from 101 asks for 25 shards and 22 are held.
  EXPECT_FALSE(Crafting().GetShardStanding({.Id = 101, .Unlocked = true})->HasEnough());
  // Without the flag the guard counts as unlocked: the next star, not the unlock.
  const auto unflagged = Crafting().GetShardStanding({.Id = 100});
  EXPECT_TRUE(unflagged->IsUnlocked);
  EXPECT_EQ(std::tuple(unflagged->Required, *unflagged->Next->Id), std::tuple(20, 101));

  // At the top nothing is required, yet HasEnough is false: having shards to spare must not read
  // as an upgrade on offer. The shard is still named, so that a view can show the stock.
  const auto top = Crafting().GetShardStanding({.Id = 102, .Unlocked = true});
  EXPECT_TRUE(top->IsMax);
  EXPECT_FALSE(top->HasEnough());
  EXPECT_EQ(top->Shard.Id, Shard);
  // Locked, even the top star asks for its unlock, which it lacks.
  EXPECT_FALSE(Crafting().GetShardStanding({.Id = 102, .Unlocked = false}));

  // A next star that is not yet open asks for the entry's unlock, not for the step's cost.
  auto closed = *Crafting().GetUpgradeCost({.Id = 100});
  closed.CraftingDetails->NewItemData.Unlocked = false;
  // The cast reaches the overload that is given the upgrade cost instead of looking it up, which
  // lets the test pass in the altered answer. The 10 expected is the unlock cost of 100; the step
  // would have asked for 20.
  const auto waiting =
      static_cast<CraftingService&>(Crafting()).GetShardStanding({.Id = 100, .Unlocked = true}, closed);
  EXPECT_EQ(std::tuple(waiting->Required, waiting->IsMax, static_cast<bool>(waiting->Price), waiting->Next.has_value()),
            std::tuple(10, false, false, false));

  // The step lacks its featured cost, and the entry an unlock cost.
  EXPECT_FALSE(Crafting().GetShardStanding({.Id = 200, .Unlocked = true}));
  EXPECT_FALSE(Crafting().GetShardStanding({.Id = 200, .Unlocked = false}));
}

TEST_F(CraftingTest, APreviewCountsAnEntryWithoutALockAsUnlockedAndTheTopOfItsChainAsShardsAlone) {
  // The preview is built from a template and draws icons, so it needs the asset database and the
  // asset service, which CraftingTest does not bind.
  container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
  container->Bind<data::UiAssetService>();
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  // The shard panel is included inactive, so finding it active later shows that the preview
  // switched it on.
  const auto preview = engine::detail::MainComponent<ui::ItemPreview>(engine::InstantiateText(
      R"(<Column with="ItemPreview"><Include template="items/shard_panel" id="shardPanel" active="false"/></Column>)",
      canvas, {.InjectFrom = container.GetRef()}));
  const auto shown = [&] { return preview->Node().FindDescendant("count")->GetComponent<engine::Label>()->Text(); };

  // The same guard gives two readings: 10 is its unlock cost while the flag says locked, 20 the
  // cost of its next star once the flag is left out.
  preview->SetItem({.Id = 100, .Unlocked = false});
  EXPECT_EQ(shown(), "22/10");
  preview->SetItem({.Id = 100});
  EXPECT_EQ(shown(), "22/20");
  EXPECT_EQ(preview->ItemData()->ItemID, 100);

  // The last star needs no more shards, and the preview turns to the shard itself and tells how many are held.
  preview->SetItem({.Id = 102});
  EXPECT_TRUE(preview->Node().FindDescendant("shardPanel")->ActiveSelf());
  EXPECT_EQ(shown(), data::LocalizationHelper::FormatMaxedShards(Held(Shard)));
  EXPECT_EQ(preview->ItemData()->ItemID, Shard);
}

TEST_F(CraftingTest, LevellingTakesOnePieceAndItsConsumablesAndDropsASecondRequest) {
  // Both calls are made before an answer arrives, so the second meets a levelling still under way
  // and is dropped, not queued.
  LevelWeapon();
  LevelWeapon();
  AnswerLast(
      R"({"upgradeDetails": {"oldItemData": {"itemID": 3, "level": 1}, "newItemData": {"itemID": 3, "level": 2}}})");
  EXPECT_EQ(backend->Requests.size(), 1u);
  // One of the five weapons moves to level 2, leaving four, and three of the four consumables are
  // spent. Had the second call counted, more would be missing. The answer names no consumed items,
  // so the client works out the cost itself.
  EXPECT_EQ(std::tuple(Held(Weapon), Held(Weapon, 2), Held(20)), std::tuple(4, 1, 1));
}

TEST_F(CraftingTest, AnUpgradeReplacesOnlyItsOwnGuard) {
  // With both equipment ids blank, a replacement that matched on that id would hit both units. The
  // guard has to be found by its item id.
  for (const auto& unit : Squads().Squad()->Units) unit->Guard->EquipmentId.clear();
  Crafting().UpgradeItem(Paid, *Squads().Squad()->Units[0]->Guard, {});
  AnswerLast(R"({"craftingDetails": {"newItem": {"itemID": 101, "level": 1},
                                     "itemsConsumed": [{"itemID": 7, "level": 1, "itemCount": 20}]}})");
  ASSERT_EQ(Squads().Squad()->Units.size(), 2u);
  EXPECT_EQ(Squads().Squad()->Units[0]->Guard->Id, 101);
  EXPECT_EQ(Squads().Squad()->Units[1]->Guard->Id, 200);
  // Guard 100 gives way to 101 instead of standing beside it, and the 20 consumed shards leave 2
  // of 22.
  EXPECT_EQ(std::tuple(Held(100), Held(101), Held(Shard)), std::tuple(0, 1, 2));
}

// An answer that names no new item leaves the squad and the inventory as they were, and still reaches the caller,
// which tells of it.
TEST_F(CraftingTest, AnUpgradeAnsweredWithoutTheNewItemChangesNothing) {
  // One answer has no crafting details at all, the other has details without a new item. Both run
  // on one fixture, so the second round also proves that the first left guard 100 and its 22
  // shards in place.
  for (const std::string_view answer : {R"({})", R"({"craftingDetails": {"itemsConsumed": []}})"}) {
    int answers = 0;
    Crafting().UpgradeItem(Paid, *Squads().Squad()->Units[0]->Guard,
                           {this, [&](const Shared<UpgradeUniqueItemResponse>&) { ++answers; }});
    AnswerLast(answer);
    EXPECT_EQ(answers, 1) << answer;
    EXPECT_EQ(Squads().Squad()->Units[0]->Guard->Id, 100) << answer;
    EXPECT_EQ(std::tuple(Held(100), Held(Shard)), std::tuple(1, 22)) << answer;
  }
}

// A star upgrade, an equipment upgrade and a craft are refused in turn. Each must raise one notice
// and call its own failure callback once, which makes three of both, and the five weapons and 22
// shards stay as they were: nothing is taken ahead of the answer.
TEST_F(CraftingTest, ARefusalReachesThePlayerAndTheCaller) {
  Crafting().UpgradeItem(Paid, {100}, {}, CountFailure());
  RefuseLast();
  Crafting().UpgradeEquipment(Paid, {Weapon, 1}, {}, CountFailure());
  RefuseLast();
  Crafting().CraftNewItem(Paid, {20}, {}, CountFailure());
  RefuseLast();
  EXPECT_EQ(std::tuple(notices, failures, Held(Weapon), Held(Shard)), std::tuple(3, 3, 5, 22));
}

TEST_F(CraftingTest, ASquadThatCannotBeStoredEndsTheActionAndReopensLevelling) {
  // A modified squad has to be stored before the levelling goes out. That request is the one
  // refused, so a single request and a single failure mean that the levelling itself was never
  // sent.
  Squads().SetSquadModified(true);
  LevelWeapon();
  RefuseLast();
  EXPECT_EQ(std::tuple(backend->Requests.size(), failures), std::tuple(1u, 1));

  // A second levelling is dropped while the first is pending, as an earlier test shows. A new
  // request here proves that the failure cleared that state; otherwise the weapon could not be
  // levelled again.
  LevelWeapon();
  Frames();
  EXPECT_EQ(backend->Requests.size(), 2u);
}

TEST_F(CraftingTest, AnUnsoundHopperIsNotSent) {
  // Each row is unsound in its own way: nothing in it, 21 stacks, six pieces where five are held,
  // a negative count, a shard, a piece that carries an equipment id, and stacks of levels the
  // player does not hold.
  const std::vector<std::vector<ItemData>> hoppers{
      {},
      std::vector(21, ItemData{Weapon, 1, 1}),
      {{Weapon, 1, 6}},
      {{Weapon, 1, -1}},
      {{Shard, 1, 1}},
      {{.Id = Weapon, .Level = 1, .Count = 1, .EquipmentId = "fitted"}},
      {{Weapon, 8, 1}, {Weapon, 9, 1}},
  };
  for (const auto& hopper : hoppers) {
    // The result is read without running a frame or answering anything: the refusal is decided on
    // the client before a request is made.
    const auto refusal = Get<DismantlingService>().Dismantle(hopper).Result();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Code, backend::GSError::Codes::InvalidDataSubmitted);
  }

  // The result is an optional error, so no value means success. It is read only after the answer
  // has come.
  const auto sound = Get<DismantlingService>().Dismantle({{Weapon, 1, 3}});
  AnswerLast("{}");
  EXPECT_EQ(sound.Result(), std::nullopt);
  // One request in total covers the refused hoppers too, since any of them going out would have
  // raised the count. Three of the five weapons are gone.
  EXPECT_EQ(std::tuple(backend->Requests.size(), Held(Weapon)), std::tuple(1u, 2));
}

TEST_F(CraftingTest, ADismantleTheBackendRefusesCarriesItsErrorAndTakesNothing) {
  const auto refused = Get<DismantlingService>().Dismantle({{Weapon, 1, 3}});
  RefuseLast();
  ASSERT_TRUE(refused.Result());
  EXPECT_EQ(refused.Result()->Code, "not-enough-items");
  // Unlike the refused crafting calls, a refused dismantle raises no notice: the error is handed
  // back in the result, and telling the player is left to whoever asked.
  EXPECT_EQ(std::tuple(Held(Weapon), notices), std::tuple(5, 0));
}

TEST_F(CraftingTest, AShardInARecipeCannotBeCraftedButStillNamesItselfAndCountsWhatIsHeld) {
  container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
  container->Bind<data::UiAssetService>();
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  // The capture has to be alive before SetData runs, since the error is logged during that call.
  const test::LogCapture log;
  const auto component = engine::Instantiate<items::CraftingComponent>("items/screen/_component", canvas,
                                                                       {.InjectFrom = container.GetRef()});
  // Asks for 30 shards where 22 are held. The component logs one error and lists no costs, but it
  // keeps the item and its count so that the player can still go and look for it.
  component->SetData({Shard, 30});
  EXPECT_EQ(log.Texts(LogType::Error), std::vector<std::string>{"CraftingComponent: Can't craft Shard"});
  EXPECT_TRUE(component->CraftingCosts().empty());
  // The find panel is opened for it.
  EXPECT_EQ(component->Item().Id, Shard);
  EXPECT_EQ(component->Node().FindDescendant("count")->GetComponent<engine::Label>()->Text(), "22/30");
  EXPECT_FALSE(component->IsCostMet());

  // Equipment is no recipe's material here either, but it is no error.
  component->SetData({3, 2});
  // Still one error, the one from the shard. Two weapons are asked for and five are held, so the
  // cost is met.
  EXPECT_EQ(log.Texts(LogType::Error).size(), 1u);
  EXPECT_TRUE(component->IsCostMet());
}

TEST_F(CraftingTest, TheEstimateTakesTheFirstCurveThatHasAnIdentifier) {
  sync.Put<data::DismantleDetailsCache>(R"([{"categoryID": 2, "starRating": 1, "dropID": 4, "creditCost": 30}])");
  sync.Put<data::DismantleDropListCache>(R"([{"dropID": 4, "expectedValues": {"weaponMaterials": 20}}])");
  // The first curve matches by type but has no _id and must be passed over, although it comes
  // first. The two differ only in fillValue, 100 against 400, so the result tells which was taken.
  sync.Put<data::BalanceSettingsCache>(R"([
    {"type": "DismantlingOutcomeEstimation", "content": {"csm": {"fillValue": 100, "linearEndpoint": 100, "logBase": 2}}},
    {"_id": {"$oid": "b"}, "type": "DismantlingOutcomeEstimation",
     "content": {"csm": {"fillValue": 400, "linearEndpoint": 100, "logBase": 2}}}])");
  // Two pieces at 30 credits cost 60, and at 20 expected materials each they feed 40 into the
  // curve.
  const ResultsPreviewCalculation preview = Get<DismantlingService>().CalculateRewards({{.Id = 100, .Count = 2}});
  EXPECT_EQ(preview.Cost, 60);
  EXPECT_NEAR(preview.WeaponMaterialsFill, DismantlingOutcomeEstimation(40, {400, 100, 2}), 0.0001);
  // Makes sure that the two curves lie clearly apart at 40. Without it the check above could pass
  // with the wrong one.
  EXPECT_GT(std::abs(preview.WeaponMaterialsFill - DismantlingOutcomeEstimation(40, {100, 100, 2})), 0.01);
}

// Stacks of one category and star rating are estimated as one group: a tenth times seven is not a tenth plus six
// tenths in single precision. A star without a rule adds neither yield nor price.
TEST_F(CraftingTest, TheEstimateGroupsThePiecesOfACategoryAndStar) {
  sync.Put<data::DismantleDetailsCache>(R"([{"categoryID": 2, "starRating": 1, "dropID": 4, "creditCost": 30}])");
  sync.Put<data::DismantleDropListCache>(R"([{"dropID": 4, "expectedValues": {"weaponMaterials": 0.1}}])");
  sync.Put<data::BalanceSettingsCache>(R"([{"_id": {"$oid": "b"}, "type": "DismantlingOutcomeEstimation",
     "content": {"csm": {"fillValue": 400, "linearEndpoint": 100, "logBase": 2}}}])");
  // The two stacks of item 100 are parted by one of 101, so grouping must go by category and star,
  // not by neighbouring entries.
  const ResultsPreviewCalculation preview = Get<DismantlingService>().CalculateRewards(
      {{.Id = 100, .Count = 1}, {.Id = 101, .Count = 4}, {.Id = 100, .Count = 6}});
  // ItemCount counts the stacks handed in, three, and not their eleven pieces.
  EXPECT_EQ(preview.ItemCount, 3);
  // Seven pieces of item 100 at 30 credits make 210. The four of 101 have two stars, for which
  // there is no rule, so they cost nothing.
  EXPECT_EQ(preview.Cost, 210);
  // The comparison is exact on purpose: a tolerance would hide the rounding difference between one
  // product and a sum of two.
  EXPECT_EQ(preview.WeaponMaterialsFill, DismantlingOutcomeEstimation(0.1f * 7, {400, 100, 2}));
}

TEST(DismantleEstimateTest, TheCurveIsLinearAndThenFlattens) {
  const FillData curve{.FillValue = 1000, .LinearEndpoint = 100, .LogBase = 2};
  // Up to the endpoint of 100 the curve is a straight line, so 50 gives half of what 100 gives.
  // Beyond it the rise slows: 900 more add only 0.085 and reach 1.0 at FillValue. It is not capped
  // there, as 5000 gives 1.0224, so a caller has to expect a fill above one.
  for (const auto [sum, fill] : {std::pair(50.f, 0.4575), {100.f, 0.9150}, {1000.f, 1.0}, {5000.f, 1.0224}}) {
    EXPECT_NEAR(DismantlingOutcomeEstimation(sum, curve), fill, 0.0001);
  }
}

}  // namespace
}  // namespace corvane::crafting

namespace corvane::crafting {
namespace {

// Builds on the services of CraftingTest and adds what the views need: assets, reward elements,
// the collection service, the character and transaction controllers, and analytics.
struct UpgraderTest : CraftingTest {
  UpgraderTest() {
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<ui::RewardElement::Factory>();
    container->Bind<ItemCollectionService>().As<IItemCollectionService>();
    container->Bind<backend::CharacterController>().As<backend::ICharacterController>();
    container->Bind<backend::TransactionController>().As<backend::ITransactionController>();
    container->Bind<test::SilentAnalyticsPlayer>().As<app::IAnalyticsPlayer>();
    container->Bind<app::AnalyticsController>().As<app::IAnalyticsController>();
    // This stock takes the place of the one the base fixture fired. Its 60 shards cover both steps
    // of the chain (20 and 25), and 5000 credits cover their 500 and 900. There is no item 20 on
    // purpose: the levelling tests need a consumable that is lacking.
    const auto character = MakeShared<backend::CharacterData>();
    character->Level = 5;
    character->Balances = backend::GSBalance{{"credits", 5000}};
    character->InventoryData = FromJsonText<items::InventoryData>(R"({
      "basic_items": [{"itemID": 7, "level": 1, "itemCount": 60}, {"itemID": 3, "level": 1, "itemCount": 1}],
      "unique_items": [{"itemID": 100, "itemCount": 1, "unlocked": true}]})");
    bus.Fire(character);
    // The bus brings the character to its listeners, and this call hands it to the character
    // controller directly, which the test of the credits uses again to change the balance.
    Get<backend::ICharacterController>().SyncCharacterData(character);

    const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
    // Built last, after the bindings and the character, so that the template is injected from a
    // complete container.
    upgrader = engine::detail::MainComponent<guards::EquipmentUpgrader>(engine::InstantiateText(
        R"(<Include template="guards/equipment/upgrader"/>)", canvas, {.InjectFrom = container.GetRef()}));
  }

  Ref<engine::SceneObject> Find(std::string_view name) const { return upgrader->Node().FindDescendant(name); }

  /// The item screen's level-up panel, on a canvas of its own, reporting to the screen given.
  Ref<items::ItemLevelUpPanel> LevelUpPanel(Ref<items::IItemHandler> screen) {
    const auto panel = engine::Instantiate<items::ItemLevelUpPanel>("items/screen/_level_up", loop.Build("<Canvas/>"),
                                                                    {.InjectFrom = container.GetRef()});
    // The panel reports its levelling to this handler, so it is set before a test gives the panel
    // an item or presses its button.
    panel->Initialize(std::move(screen));
    return panel;
  }

  Ref<guards::EquipmentUpgrader> upgrader;
};

TEST_F(UpgraderTest, AGuardRisesByItsShardsAndOnlyTheFirstThreeStarsHaveASound) {
  upgrader->SetItem(ItemData{.Id = 100, .Unlocked = true});
  // The featured shards make the bar and no line of their own: the credits are the one line.
  EXPECT_TRUE(Find("upgradeTransform")->ActiveSelf());
  EXPECT_FALSE(Find("levelTransform")->ActiveSelf());
  const auto bar = Find("upgradeIncompleteSlider")->GetComponent<engine::Slider>();
  // The player holds 60 shards, but the bar stops at the 20 that the step needs.
  EXPECT_EQ(std::tuple(bar->MaxValue(), bar->Value()), std::tuple(20.f, 20.f));
  EXPECT_TRUE(Find("upgradeCompleteSlider")->ActiveSelf());
  EXPECT_TRUE(Find("enhanceButton")->GetComponent<engine::Button>()->Interactable());
  EXPECT_EQ(Find("upgradeCostTransform")->Children().size(), 1u);

  // The step leaves 40 shards, which still cover the 25 of the next one.
  upgrader->OnUpgradeButtonClicked();
  AnswerLast(R"({"craftingDetails": {"newItem": {"itemID": 101, "level": 1, "unlocked": true},
                                     "itemsConsumed": [{"itemID": 7, "level": 1, "itemCount": 20}]}})");
  // No SetItem comes between the clicks: the upgrader has to move on to the new item by itself, or
  // this click would ask for the first step again.
  upgrader->OnUpgradeButtonClicked();
  AnswerLast(R"({"craftingDetails": {"newItem": {"itemID": 102, "level": 1, "unlocked": true},
                                     "itemsConsumed": [{"itemID": 7, "level": 1, "itemCount": 25}]}})");
  // Reaching the second star plays the medium sound, the third the heavy one.
  EXPECT_EQ(Get<test::SilentAudio>().Effects, (std::vector<std::string>{"upgrade_medium", "upgrade_heavy"}));
  EXPECT_EQ(upgrader->Item()->Id, 102);

  // At the top of the chain the stock of its shards shows, and nothing can be bought.
  EXPECT_TRUE(Find("maxUpgradeBarLabel")->ActiveSelf());
  EXPECT_FALSE(Find("enhanceButton")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(UpgraderTest, AStarStepPastTheThirdStarHasNoSound) {
  // The chain goes on to a fourth star.
  std::string steps(Steps);
  // This must match the row in Steps letter for letter. If it did not, find would return npos and
  // replace would throw.
  const std::string top = R"({"itemID": 102, "isHighestStarRating": true})";
  steps.replace(steps.find(top), top.size(), R"({"itemID": 102, "nextStarRatingID": 103, "featuredCost": 7, "cost": []},
    {"itemID": 103, "isHighestStarRating": true})");
  sync.Put<EquipmentCraftingDetailsCache>(steps);
  std::string entries(Entries);
  // The new entry goes in just before the last bracket, which closes the array; the brackets
  // inside the entries come earlier, hence rfind.
  entries.insert(entries.rfind(']'), R"(, {"itemID": 103, "categoryID": 2, "starRating": 4, "statsModifierIDs": [2]})");
  sync.Put<items::GameItemsCollection>(entries);

  upgrader->SetItem(ItemData{.Id = 100, .Unlocked = true});
  for (const int id : {101, 102, 103}) {
    upgrader->OnUpgradeButtonClicked();
    // The answers name no consumed items, so the shards stay at 60 and none of the three steps
    // fails for want of them. The step from 102 is free in any case.
    AnswerLast(
        fmt::format(R"({{"craftingDetails": {{"newItem": {{"itemID": {}, "level": 1, "unlocked": true}}}}}})", id));
    ASSERT_EQ(upgrader->Item()->Id, id);
  }
  // Three steps were taken and two sounds played: reaching 103, a fourth star, stays silent.
  EXPECT_EQ(Get<test::SilentAudio>().Effects, (std::vector<std::string>{"upgrade_medium", "upgrade_heavy"}));
}

TEST_F(UpgraderTest, AMaterialShownInThePopupIsCraftedByItsAction) {
  // Item 20 has neither a star chain nor level details, so what the button can do with it is craft
  // it.
  upgrader->SetItem(ItemData{.Id = 20, .Level = 1});
  upgrader->OnUpgradeButtonClicked();
  Frames();
  // An assertion, not an expectation: the next line takes back() of the list, which is undefined
  // when it is empty.
  ASSERT_FALSE(backend->Requests.empty());
  const auto& sent = backend->Requests.back().Data;
  EXPECT_EQ(sent.at("eventKey").as_string(), "CRAFT_NEW_ITEM");
  EXPECT_EQ(sent.at("newItemID").to_number<int>(), 20);
}

TEST_F(UpgraderTest, AResultSelectsTheNewItemAndLiftsTheBackendsBlockHalfASecondLater) {
  // Both listeners are created before the upgrade, since they can only record what is fired while
  // they exist.
  const test::Heard<items::ItemSelectedSignal> selected(bus);
  const test::Heard<ui::BlockerSignal> blocks(bus);
  upgrader->SetItem(ItemData{.Id = 100, .Unlocked = true});
  upgrader->OnUpgradeButtonClicked();
  AnswerLast(R"({"craftingDetails": {"newItem": {"itemID": 101, "level": 1, "unlocked": true},
                                     "itemsConsumed": [{"itemID": 7, "level": 1, "itemCount": 20}]}})");
  ASSERT_FALSE(selected.All.empty());
  EXPECT_EQ(selected.All.back().ItemData.Id, 101);
  EXPECT_TRUE(selected.All.back().ShouldSelect && selected.All.back().ForceReload);

  // Other parts may fire blocker signals too, so the count is narrowed to completions of the
  // backend block that name the upgrader as their caller.
  const auto completions = [&blocks] {
    return std::ranges::count_if(blocks.All, [](const ui::BlockerSignal& block) {
      return block.Source == ui::BlockerSource::Backend && block.Status == ui::BlockerStatus::Complete &&
             block.Caller == "EquipmentUpgrader" && !block.IgnoreBlocker && block.ShowGraphic;
    });
  };
  // At 0.3 seconds the block must still stand; the further 0.2 make up the half second after which
  // it is lifted, exactly once.
  loop.Seconds(0.3);
  EXPECT_EQ(completions(), 0);
  loop.Seconds(0.2);
  EXPECT_EQ(completions(), 1);
}

TEST_F(UpgraderTest, ShowingAnItemTellsTheTutorialOnlyWhileItWaitsInTheHangar) {
  const test::Heard<tutorial::TutorialSignal> heard(bus);
  auto& tutorial = Get<test::FakeTutorial>();
  const auto opened = [&heard] {
    return std::ranges::count_if(heard.All, [](const tutorial::TutorialSignal& signal) {
      return signal.Trigger == tutorial::TutorialHooks::Crafting_Panel_Opened && !signal.AllowAutomatedViewControl;
    });
  };
  // Told is how many signals this case adds, not the total so far.
  struct Case {
    bool InProgress;
    tutorial::ETutorialState State;
    long Told;
  };
  long told = 0;
  // The first case has the right state but no tutorial in progress, the second a tutorial in
  // another state, the third both. Only the third may signal, so neither condition is enough
  // alone.
  for (const Case& c : {Case{false, tutorial::ETutorialState::Hangar, 0}, Case{true, tutorial::ETutorialState{}, 0},
                        Case{true, tutorial::ETutorialState::Hangar, 1}}) {
    tutorial.InProgress = c.InProgress;
    tutorial.State = c.State;
    upgrader->SetItem(ItemData{.Id = Weapon, .Level = 1});
    // The listener keeps what it heard in earlier cases, so the expected number is a running
    // total: 0, 0, then 1.
    told += c.Told;
    EXPECT_EQ(opened(), told) << c.InProgress << " " << static_cast<int>(c.State);
  }
}

TEST_F(UpgraderTest, ALevelWhoseConsumablesAreLackingIsRefusedBeforeItIsSent) {
  upgrader->SetItem(ItemData{.Id = Weapon, .Level = 1});
  // Turns the upgrader to its levelling side, whose cost lines and button the rest of the test
  // uses.
  upgrader->SetStateEnhance();
  // Level 2 takes three pieces of item 20, of which the player has none: the line shows them lacking, and the price
  // that the check reads holds them.
  const auto lines = Find("levelCostTransform")->Children();
  ASSERT_EQ(lines.size(), 2u);
  // The consumable's line, first, is tinted blue; the credits' keeps its icon's own colours.
  const auto tint = [](const engine::SceneObject* line) {
    return line->FindDescendant("currencyImage")->GetComponent<engine::Image>()->GetColor();
  };
  // The colour is looked up as a text and then parsed, so a missing or malformed entry stops the
  // test here instead of comparing against nothing.
  const auto blue = engine::Color::Parse(engine::Localize("Assets/Color/Blue2"));
  ASSERT_TRUE(blue);
  EXPECT_EQ(tint(lines[0]), *blue);
  EXPECT_NE(tint(lines[1]), *blue);
  ASSERT_EQ(upgrader->Costs().ItemCosts.size(), 1u);
  EXPECT_EQ(upgrader->Costs().ItemCosts[0].Count, 3);
  upgrader->OnLevelButtonClicked();
  Frames();
  // One notice and no request: the lack is found on the client, before the backend is asked.
  EXPECT_EQ(std::tuple(notices, backend->Requests.size()), std::tuple(1, 0u));

  // The heading of the price shines while the credits fall short, and only then.
  const auto shine = Find("levelPriceHeader")->GetComponent<engine::ShineEffect>();
  EXPECT_FALSE(shine->IsPlaying());
  // Only the balance matters here: ten credits, below even the base cost of 100. It is synced with
  // the controller and not fired on the bus.
  const auto poor = MakeShared<backend::CharacterData>();
  poor->Level = 5;
  poor->Balances = backend::GSBalance{{"credits", 10}};
  Get<backend::ICharacterController>().SyncCharacterData(poor);
  // Setting the same item again makes the upgrader work out its price against the new balance.
  upgrader->SetItem(ItemData{.Id = Weapon, .Level = 1});
  EXPECT_TRUE(shine->IsPlaying());
}

/// The item screen as the level-up panel sees it: it only hears of a levelling.
struct LevelledItems final : Object, items::IItemHandler {
  const std::optional<ItemData>& SelectedItem() const override { return selected; }
  void EquipItem(const ItemData&) override {}
  void UnequipItem(const ItemData&) override {}
  void SwapItem(const ItemData&) override {}
  void UnlockItem(const ItemData&) override {}
  void UpgradeItem(const ItemData&, items::TransactionRequestPermission) override {}
  void CraftItem(const ItemData&) override {}
  // The one handler method that records anything; the test reads from it which item the panel
  // reported.
  void OnItemLeveledUp(const ItemData& item) override { levelled.push_back(item); }
  void FollowSquad() override {}
  void ShowFindPanel(const std::optional<ItemData>&) override {}
  void ShowCraftComponentPanel(const ItemData&) override {}
  void ShowItemMaxLevelComparison() override {}

  // Has to be set before the button is pressed, because the panel levels the item it finds here.
  // SetData only decides what the panel shows.
  std::optional<ItemData> selected;
  std::vector<ItemData> levelled;
};

TEST_F(UpgraderTest, TheItemScreensLevelUpShowsAndChecksTheConsumableOfALevel) {
  LevelledItems screen;
  const auto panel = LevelUpPanel(screen);
  const auto shown = [&](std::string_view name) { return panel->Node().FindDescendant(name)->ActiveSelf(); };

  // Level 2 takes three pieces of item 20 beside the credits, and the player holds none: the price says so, and the
  // check before the levelling refuses it without a request.
  panel->SetData(ItemData{.Id = Weapon, .Level = 1});
  EXPECT_TRUE(shown("consumable"));
  // The screen's selection is kept in step with the panel's data, as the purchase goes by the
  // selection.
  screen.selected = ItemData{.Id = Weapon, .Level = 1};
  panel->OnLevelUpButtonClick();
  Frames();
  EXPECT_EQ(std::tuple(notices, backend->Requests.size()), std::tuple(1, 0u));

  // Level 3 takes credits alone: no consumable shows, and the levelling goes out for the item that the screen holds.
  panel->SetData(ItemData{.Id = Weapon, .Level = 2});
  EXPECT_FALSE(shown("consumable"));
  screen.selected = ItemData{.Id = Weapon, .Level = 2};
  panel->OnLevelUpButtonClick();
  Frames();
  ASSERT_EQ(backend->Requests.size(), 1u);
  // The request names the item at its present level, 2, and not at the level it is to reach.
  EXPECT_EQ(WriteJson(backend->Requests[0].Data.at("itemData")), R"({"itemID":3,"level":2})");
  AnswerLast(R"({"upgradeDetails": {"newItemData": {"itemID": 3, "level": 3, "itemCount": 1},
                                    "oldItemData": {"itemID": 3, "level": 2, "itemCount": 1}}})");
  // The handler is told once, and with the new item of the answer: level 3, not the level 2 that
  // was sent.
  ASSERT_EQ(screen.levelled.size(), 1u);
  EXPECT_EQ(screen.levelled[0].Level, 3);
  EXPECT_THAT(Get<test::SilentAudio>().Effects, testing::Contains("level_up"));
}

// A slider dragged onto the item's own level snaps to the next one, and the price and gain shown are that level's
// again, not those of the level picked before: the purchase pays what the button shows.
TEST_F(UpgraderTest, TheLevelUpSliderSnappedToTheNextLevelShowsThatLevelsPrice) {
  LevelledItems screen;
  const auto panel = LevelUpPanel(screen);
  // Gathers the labels under four nodes into one list, so that a single comparison covers the
  // picked level, the price and the gain. A stale text in any of them makes the lists differ.
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (const char* name : {"picked", "levelUp", "level", "power"}) {
      for (const auto& label : panel->Node().FindDescendant(name)->GetComponentsInChildren<engine::Label>())
        shown.push_back(label->Text());
    }
    return shown;
  };
  // A level 2 item opens with level 3 picked, and the texts of that choice are what the slider
  // must lead back to.
  panel->SetData(ItemData{.Id = Weapon, .Level = 2});
  const std::vector<std::string> next = texts();
  // Two presses move the choice from level 3 to level 5.
  panel->Node().FindDescendant("more")->GetComponent<engine::Button>()->Press();
  panel->Node().FindDescendant("more")->GetComponent<engine::Button>()->Press();
  // If the texts did not change with the choice, the final comparison would hold without proving
  // anything.
  ASSERT_NE(texts(), next) << "two levels more cost more";
  const auto slider = panel->Node().FindDescendant("slider")->GetComponent<engine::Slider>();
  // The lowest position stands for the item's own level, which cannot be bought. The slider has to
  // move one up from there, and the texts have to follow that correction.
  slider->SetValue(slider->MinValue());
  EXPECT_EQ(slider->Value(), slider->MinValue() + 1);
  EXPECT_EQ(texts(), next);
}

TEST_F(UpgraderTest, EquipmentRaisedAStarShowsBothStarsAndPaysSparksBeforeCredits) {
  // The costs are listed as credits, sparks, item, so that the order expected at the end cannot
  // come from the table alone.
  sync.Put<EquipmentCraftingDetailsCache>(R"([{"itemID": 3, "nextStarRatingID": 4, "cost": [
    {"type": "currency", "currencyType": "CREDITS", "amount": 300}, {"type": "currency", "currencyType": "SPARKS", "amount": 5},
    {"type": "item", "itemID": 20, "itemCount": 2}]}, {"itemID": 4, "isHighestStarRating": true}])");
  std::string entries(Entries);
  entries.insert(entries.rfind(']'),
                 R"(, {"itemID": 4, "categoryID": 3, "starRating": 2, "basePower": 120, "baseStatsID": 1})");
  sync.Put<items::GameItemsCollection>(entries);
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  // The fixture's upgrader is left aside for a second one, which is built with a template argument
  // of its own.
  const auto starUpgrader = engine::detail::MainComponent<guards::EquipmentUpgrader>(
      engine::InstantiateText(R"(<Include template="guards/equipment/upgrader" disableLevelUpgrade="false"/>)", canvas,
                              {.InjectFrom = container.GetRef()}));
  const auto find = [&](std::string_view name) { return starUpgrader->Node().FindDescendant(name); };
  const auto text = [&](std::string_view name) { return find(name)->GetComponent<engine::Label>()->Text(); };

  starUpgrader->SetItem(ItemData{.Id = Weapon, .Level = 3});
  EXPECT_TRUE(find("upgradeEquipmentTransform")->ActiveSelf());
  EXPECT_FALSE(find("levelTransform")->ActiveSelf());
  // Raising the star keeps the level: both sides say level 3, and only the star goes from one to
  // two.
  EXPECT_EQ(std::tuple(text("upgradeEquipmentStarLeft"), text("upgradeEquipmentStarRight")),
            std::tuple("1★ Lv 3", "2★ Lv 3"));
  Frames();
  std::vector<std::string> amounts;
  for (const auto& line : find("upgradeEquipmentCostTransform")->Children()) {
    amounts.push_back(line->FindDescendant("costAmountLabel")->GetComponent<engine::Label>()->Text());
  }
  // Sparks (5) come before credits (300), and the item (2) comes last.
  EXPECT_EQ(amounts, (std::vector<std::string>{"5", "300", "2"}));
}

// A pilot shows as its portrait, shining while its next star is affordable, and a tap then opens its upgrade. A step
// below the top that names its featured shard without pricing it is a fault of the content, and is logged.
TEST_F(UpgraderTest, APilotSlotShowsThePortraitThatShinesWhileTheNextStarIsAffordable) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const auto slot = engine::detail::MainComponent<CollectionItemSlot>(engine::InstantiateText(
      R"(<Include template="collection/_slot" category="Pilot"/>)", canvas, {.InjectFrom = container.GetRef()}));
  const auto visual = slot->Node().FindDescendant("pilotVisual")->GetComponent<CollectionPilotVisual>();
  const auto shine = slot->Node().FindDescendant("pilotImage")->GetComponent<engine::ShineEffect>();
  std::vector<items::ItemViewOnLoadParams> opened;
  // Keeps the parameters each view change carries, since the tap shows its effect only through
  // this signal.
  bus.Subscribe<app::ChangeViewSignal>({this, [&opened](const app::ChangeViewSignal& signal) {
                                          opened.push_back(items::ReadItemViewParams(signal.Data));
                                        }});
  struct Case {
    const char* name;
    std::optional<int> pilot;
    bool upgradeable;
    bool warned;
  };
  // 100 holds the shards of its next star; 200 rises to 201 on a step that prices no shard; 201 is the top.
  const std::vector<Case> cases{{"affordable", 100, true, false},
                                {"a step without the shard's price", 200, false, true},
                                {"the top of the chain", 201, false, false},
                                {"no pilot", std::nullopt, false, false},
                                {"affordable again", 100, true, false}};
  // One slot goes through the cases in order. The last repeats the first after the slot has been
  // empty, so a portrait or shine that is not brought back would be caught.
  for (const Case& c : cases) {
    // A fresh capture per case, so that the warning of one is not counted again in the next.
    test::LogCapture log;
    const auto unit = MakeShared<guards::Unit>();
    if (c.pilot) unit->Pilot = ItemData{.Id = c.pilot, .Unlocked = true};
    slot->Populate(unit);
    Frames(3);
    EXPECT_EQ(visual->Node().ActiveSelf(), c.pilot.has_value()) << c.name;
    // The tile and the plus icon take the portrait's place when there is no pilot; the two looks
    // must never show together.
    EXPECT_EQ(slot->Node().FindDescendant("tile")->ActiveSelf(), !c.pilot) << c.name;
    EXPECT_EQ(slot->Node().FindDescendant("plusIcon")->ActiveSelf(), !c.pilot) << c.name;
    EXPECT_EQ(visual->IsUpgradeable(), c.upgradeable) << c.name;
    if (c.pilot) EXPECT_EQ(shine->IsPlaying(), c.upgradeable) << c.name;
    const std::vector<std::string> warnings = log.Texts(LogType::Warning);
    EXPECT_EQ(std::ranges::count(warnings, std::string("why is cost null?")), c.warned ? 1 : 0) << c.name;

    // Emptied before the tap, so that exactly one view change belongs to this case.
    opened.clear();
    slot->OnClicked();
    ASSERT_EQ(opened.size(), 1u) << c.name;
    EXPECT_EQ(opened[0].ItemCategory, items::ItemCategory::Pilot) << c.name;
    // A tap opens the pilot category in each case, even for an empty slot, but it asks for the
    // upgrade only when the next star can be paid.
    EXPECT_EQ(opened[0].GoToOption, c.upgradeable ? items::GotoOptions::Upgrade : items::GotoOptions::None) << c.name;
  }
}

// A collection card's glow takes the colour of the guard's quality, and is black while the guard is locked.
TEST_F(UpgraderTest, ALockedGuardsCardHasABlackGlow) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const auto card = engine::Instantiate<CollectionCard>("collection/card", canvas, {.InjectFrom = container.GetRef()});
  const auto glow = card->Node().FindDescendant("glow")->GetComponent<engine::Image>();
  // The locked guard goes first on the same card, so the second round also shows that the black is
  // replaced when the guard is unlocked.
  for (const bool unlocked : {false, true}) {
    const auto unit = MakeShared<guards::Unit>();
    unit->Guard = Get<items::IGameItemService>().Complete({.Id = 100, .Unlocked = unlocked});
    card->Initialize(unit);
    // The expected tint is taken from the same guard the card was given, so the test does not
    // depend on a colour written here.
    const engine::Color quality = Get<data::UiAssetService>().GetQualityAssets(unit->Guard)->Material.Tint;
    EXPECT_EQ(glow->GetMaterial().Tint, unlocked ? quality : engine::Color::Black) << unlocked;
  }
}

// A guard with no star ahead of it, not even an unlock, shows what it holds of its first shard as at the top, and
// offers nothing: the top of a chain, and a guard that has no chain at all.
TEST_F(UpgraderTest, ACardOfAGuardWithoutAStepAheadShowsItsShardsAsMaxedAndOffersNothing) {
  std::string entries(Entries);
  // Guard 300 is in the catalogue but in no step, and has no unlock cost. It therefore has no
  // shard either.
  entries.insert(entries.rfind(']'), R"(, {"itemID": 300, "categoryID": 2, "starRating": 1})");
  sync.Put<items::GameItemsCollection>(entries);
  const auto& held = Get<items::IInventoryController>().Inventory().Items;
  const auto shard = std::ranges::find(held, std::optional<int>(7), &ItemData::Id);
  ASSERT_NE(shard, held.end());
  // The number is read from the inventory, so the test holds whatever stock the fixture gives; at
  // present that is "Max (60)".
  const std::string maxed = fmt::format("Max ({})", shard->Count.value_or(0));
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const auto card = engine::Instantiate<CollectionCard>("collection/card", canvas, {.InjectFrom = container.GetRef()});
  const auto shown = [&](std::string_view name) { return card->Node().FindDescendant(name)->ActiveSelf(); };
  struct Case {
    const char* name;
    int guard;
    bool unlocked;
    std::string count;
  };
  // The locked 102 counts as maxed too, because it has no unlock cost to offer. Guard 300 has no
  // shard whose stock could be shown, so it reads zero.
  for (const Case& c : {Case{"the top of its chain", 102, true, maxed}, Case{"the locked top", 102, false, maxed},
                        Case{"no chain", 300, true, "Max (0)"}}) {
    const auto unit = MakeShared<guards::Unit>();
    unit->Guard = Get<items::IGameItemService>().Complete({.Id = c.guard, .Unlocked = c.unlocked});
    card->Initialize(unit);
    EXPECT_TRUE(shown("shards")) << c.name;
    EXPECT_FALSE(shown("unlock")) << c.name;
    EXPECT_FALSE(shown("find")) << c.name;
    EXPECT_EQ(card->Node().FindDescendant("shards")->GetComponentInChildren<engine::Label>()->Text(), c.count)
        << c.name;
  }
}

// The outline shows on the collection screen only, fading in a tenth of a second as the screen changes.
TEST_F(UpgraderTest, APilotsOutlineFadesWithTheChangeOfScreen) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const auto slot = engine::detail::MainComponent<CollectionItemSlot>(engine::InstantiateText(
      R"(<Include template="collection/_slot" category="Pilot"/>)", canvas, {.InjectFrom = container.GetRef()}));
  const auto group = slot->Node().FindDescendant("outlineGroup")->GetComponent<engine::CanvasGroup>();
  // The first change is to the guard screen, which has to fade the outline out. The checks halfway
  // demand a value above 0.05, so the outline must have been visible at the start.
  for (const auto& [state, alpha] : {std::pair(app::States::Guard, 0.0f), std::pair(app::States::Collection, 1.0f)}) {
    bus.Fire(app::ChangeViewSignal{state});
    loop.Seconds(CollectionPilotVisual::OutlineFadeSeconds / 2);
    // The bounds are wide because only a fade in progress is to be proved, not its exact value on
    // a given frame.
    EXPECT_GT(group->Alpha(), 0.05f);
    EXPECT_LT(group->Alpha(), 0.95f);
    // With the half before, this makes one and a half fade times, so the fade is over and the end
    // value must be reached exactly.
    loop.Seconds(CollectionPilotVisual::OutlineFadeSeconds);
    EXPECT_FLOAT_EQ(group->Alpha(), alpha);
  }

  // Equipment has no portrait.
  const auto weapon = engine::detail::MainComponent<CollectionItemSlot>(engine::InstantiateText(
      R"(<Include template="collection/_slot" category="Weapon"/>)", canvas, {.InjectFrom = container.GetRef()}));
  Frames(1);
  // The node is absent altogether, not merely inactive, so code that works on a slot has to allow
  // for a missing portrait.
  EXPECT_FALSE(weapon->Node().FindDescendant("pilotVisual"));
}

}  // namespace
}  // namespace corvane::crafting
