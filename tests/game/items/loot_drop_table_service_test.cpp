/*
 * Checks the limited drop counters: how uses are gained over time, refilled and shown, and which
 * drops a quest lists. The fixture defines one counter that gains on an interval and one without,
 * and starts the first with 10 uses. Time is set through At, which changes the seconds left until
 * the instance reset, while Receive feeds in server answers and Uses reads the count. The later
 * tests put the loot limit panel, the refill popup and the find panel on top of the same services.
 */
#include "game/items/loot_drop_table_service.h"

#include "engine/scene/bindings.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "game/app/analytics/i_analytics_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/account/transaction_controller.h"
#include "game/backend/model/account_responses.h"
#include "game/backend/modules/i_common_module.h"
#include "game/backend/modules/i_mission_module.h"
#include "game/backend/modules/i_player_module.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/items/i_find_routes.h"
#include "game/items/refresh_drop_limit_popup.h"
#include "game/quests/model/quest_line.h"
#include "game/ui/find/find_panel.h"
#include "game/ui/find/find_panel_object.h"
#include "game/ui/molecules/loot_limit_panel.h"
#include "game/ui/molecules/molecule.h"
#include "game/ui/popups/popup_manager.h"
#include "items_fixture.h"
#include "support/log_capture.h"

namespace corvane::items {
namespace {

using namespace std::chrono_literals;

struct DropCountersTest : test::ItemsFixture {
  DropCountersTest() {
    // The "battle" counter gains 2 uses an hour up to 30 and has a single refill price, so it can
    // be refilled once. The "frozen" counter has a gain and a maximum but no interval and no
    // price.
    sync.Put<GroupCounterDetailsCache>(R"([
      {"groupCounterName": "battle", "passiveGainMaximum": 30, "passiveGainAmount": 2, "passiveGainIntervalInMinutes": 60,
       "refillCosts": [{"type": "currency", "currencyType": "sparks", "amount": 5}]},
      {"groupCounterName": "frozen", "passiveGainMaximum": 4, "passiveGainAmount": 1}])");
    // Bound under its own type as well, because Initialize is called on the concrete class below.
    container->Bind<backend::CharacterController>().As<backend::ICharacterController, backend::CharacterController>();
    container->Bind<backend::TransactionController>().As<backend::ITransactionController>();
    container->Bind<LootDropTableService>().As<LootDropTableService, ILootDropTableService>();
    // The base constructor has already started the container, so these late bindings are
    // initialised by hand.
    Get<backend::CharacterController>().Initialize();
    Drops().Initialize();
    Character().AddDropCounter("battle", Share(DropCounter{.UsesLeft = 10}));
    // The starting time lies between two hourly boundaries, and the expected figures of the tests
    // below count from it.
    At(10h + 20min + 30s);
  }

  LootDropTableService& Drops() { return Get<LootDropTableService>(); }
  backend::ICharacterController& Character() { return Get<backend::ICharacterController>(); }
  int Uses(const std::string& table = "battle") { return Drops().GetDropTableUsesLeft(table); }
  void Receive(std::string_view json) { Drops().ProcessDropTableDetails(FromJsonText<backend::GSResponse>(json)); }

  /// Sets the countdown to this long after an instance reset.
  void At(std::chrono::seconds timeOfDay) { Character().SetSecondsToInstanceReset((24h - timeOfDay).count()); }
};

// The panel's count turns white while uses are left, and back to its own colour when the counter is drained again.
TEST_F(DropCountersTest, ThePanelsCountIsWhiteWhileUsesAreLeft) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  engine::BindTemplate<ui::LootLimitPanel>(*container, "quests/loot_limit", canvas);
  const auto panel = container->Resolve<ui::LootLimitPanel>();
  auto& count = *panel->Node().FindDescendant("remaining")->GetComponent<engine::Label>();
  // The fixture's 10 uses are still there, so the first colour seen is white.
  EXPECT_EQ(count.GetColor(), engine::Color::White);

  Receive(R"({"dropTableDetails": {"groupCounterName": "battle", "usesLeft": 0}})");
  panel->Refresh();
  // The drained colour is read from the label, so the test does not depend on which colour the
  // template gives it.
  const engine::Color drained = count.GetColor();
  EXPECT_NE(drained, engine::Color::White);

  // Goes up to one use and back to none, which shows that the colour is restored and not merely
  // set once.
  for (const int uses : {1, 0}) {
    // Doubled braces are how fmt writes a literal brace; the single pair is where the count goes.
    Receive(fmt::format(R"({{"dropTableDetails": {{"groupCounterName": "battle", "usesLeft": {}}}}})", uses));
    panel->Refresh();
    EXPECT_EQ(count.GetColor(), uses >= 1 ? engine::Color::White : drained) << uses;
  }
}

TEST_F(DropCountersTest, GainsFallOnTheIntervalsBoundaries) {
  // From 10:20:30 the next hourly boundary is 11:00:00, which is 39 min 30 s away.
  EXPECT_EQ(Drops().GetTableRefreshUTC("battle"), 39min + 30s);
  // At 11:00:00 sharp nothing has been gained; a second later the count is 12, and another second
  // adds nothing. The jump to 14:00:00 takes in three boundaries, 12 + 3 * 2 = 18, and one second
  // more changes nothing. By 23:00:01 nine further gains would make 36, so the maximum of 30
  // holds. The steps build on each other and must stay in this order.
  const std::pair<std::chrono::seconds, int> steps[] = {{11h, 10}, {11h + 1s, 12}, {11h + 2s, 12},
                                                        {14h, 18}, {14h + 1s, 18}, {23h + 1s, 30}};
  for (const auto& [time, uses] : steps) {
    At(time);
    EXPECT_EQ(Uses(), uses) << time.count();
  }
}

TEST_F(DropCountersTest, NeitherANewDateNorTheResetMakesTheClockJump) {
  // Moves the game clock by a whole day, while the countdown moves on by only 30 seconds. Gains
  // follow the countdown, so the count stays at 10.
  loop.Clock.Advance(24h);
  At(10h + 21min);
  EXPECT_EQ(Uses(), 10);

  At(23h + 59min);
  Receive(R"({"dropTableDetails": {"groupCounterName": "", "usesLeft": 3}})");
  // The countdown has passed the reset since 23:59, which is one boundary: 3 + 2 = 5.
  At(5s);
  EXPECT_EQ(Uses(), 5);
  // A time slightly earlier than the last one must not be taken for almost a whole day gone by,
  // which would bring a day's worth of gains.
  At(2s);
  EXPECT_EQ(Uses(), 5);
}

TEST_F(DropCountersTest, WithoutAnIntervalOrADefinitionNothingIsGained) {
  // Neither counter exists on the character yet; delivered energy creates them. The next answer
  // then replaces the 2 uses of "unknown" with 1.
  Receive(R"({"rewardsDelivered": [{"type": "energy", "groupCounterName": "frozen", "count": 1},
                                   {"type": "energy", "groupCounterName": "unknown", "count": 2}]})");
  Receive(R"({"dropTableDetails": {"groupCounterName": "unknown", "usesLeft": 1}})");
  // Hours pass, but "frozen" has no interval and "unknown" has no definition, so both stay at 1.
  At(20h);
  EXPECT_EQ(Uses("frozen"), 1);
  EXPECT_EQ(Uses("unknown"), 1);
  EXPECT_EQ(Character().DropCounters().at("frozen")->Resets, 0);
  EXPECT_EQ(Drops().GetTableRefreshUTC("frozen"), 0s);
}

TEST_F(DropCountersTest, ASpentRefillIsNotOfferedAgain) {
  EXPECT_EQ(Drops().GetDropTableCurrentResetCost("battle")->Amount(), 5);
  // The answer reports one refill used, and "battle" has just one price, so none is left.
  Receive(R"({"dropTableDetails": {"groupCounterName": "battle", "usesLeft": 30, "resets": 1}})");
  // Left empty at first, so the check below tells a refusal apart from a callback that was not
  // called at all.
  std::optional<bool> bought;
  Drops().RefreshLimit("battle", {this, [&](bool result) { bought = result; }});
  EXPECT_EQ(bought, false);
  EXPECT_EQ(Drops().GetDropTableResetsLeft("battle"), 0);
}

// The opener hears the outcome while the popup still stands, once, and a popup without a listener says so.
TEST_F(DropCountersTest, TheRefillPopupReportsBeforeItClosesAndWarnsOfAMissingListener) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  // The canvas is bound under the popup parent's id before the popup itself is bound, so that the
  // popup has a place in the scene.
  container->BindInstance(canvas).WithId(ui::PopupParentId);
  container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
  container->Bind<data::UiAssetService>();
  ui::BindPopup<RefreshDropLimitPopup>(*container, "items/refresh_drop_limit_popup");
  auto& popups = Get<ui::PopupManager<RefreshDropLimitPopup>>();

  struct Refused {
    std::string table;
    LogType type;
    std::string logged;
  };
  const std::vector<Refused> refused{
      {"", LogType::Error, "RefreshDropLimitPopup: Signal table is null or empty => ignoring..."},
      {"frozen", LogType::Warning, "RefreshLimitPanel: No resets left for frozen"}};
  for (const auto& [table, type, logged] : refused) {
    SCOPED_TRACE(table);
    const test::LogCapture log;
    std::vector<std::pair<bool, bool>> reports;  // The result, and whether the popup stood when it came.
    bus.Fire(RefreshDropLimitPopupSignal{
        table, {this, [&](bool result) { reports.emplace_back(result, static_cast<bool>(popups.Current())); }}});
    Frames(3);
    // A single report is expected: refused, with the popup still standing. A second call or one
    // after closing would change the list.
    EXPECT_EQ(reports, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_FALSE(popups.Current());
    EXPECT_THAT(log.Texts(type), testing::Contains(logged));
  }

  const std::size_t requests = backend->Requests.size();
  const test::LogCapture log;
  // The "battle" counter can still be refilled, so the popup stays open despite the missing
  // listener, and opening it sends no request.
  bus.Fire(RefreshDropLimitPopupSignal{"battle"});
  Frames(3);
  EXPECT_THAT(log.Texts(LogType::Warning), testing::Contains("RefreshDropLimitPopup: Signal close callback is null"));
  ASSERT_TRUE(popups.Current());
  EXPECT_EQ(backend->Requests.size(), requests);
  // A change of view takes the open popup down; it is given 30 frames to go, where the refused
  // ones had 3.
  bus.Fire(app::ViewChangedSignal{.State = app::States::Salary});
  Frames(30);
  EXPECT_FALSE(popups.Current());
}

TEST_F(DropCountersTest, AQuestListsEachDropOnce) {
  // Item 7 is named three times, under both rarities and again in the item list. Counted once
  // each, the drops are the credits, item 7 and item 3, which makes the three in All.
  sync.Put<LootTablesCache>(R"([{"type": "dropTable", "tableID": 1, "use": {"type": "challenge", "challengeID": 4},
    "guarenteedRewards": [{"type": "currency", "currencyType": "credits", "amount": 5}],
    "rarityValues": {"a": {"content": {"itemID": [7]}}, "b": {"content": {"itemID": [7]}}},
    "items": {"a": [{"type": "item", "itemID": 7}, {"type": "item", "itemID": 3}]}}])");
  const auto challenge = MakeShared<quests::ChallengeRequirementData>();
  challenge->ChallengeId = 4;
  quests::QuestData quest;
  quest.Requirements = {challenge};

  const QuestRewardsCollection rewards = Drops().GetQuestLootTableItems(quest);
  EXPECT_EQ(rewards.Featured.size(), 2u);
  EXPECT_EQ(rewards.All.size(), 3u);
  // The quest holds the same shared object, so this changes its requirement too, and no loot table
  // is used by challenge 5.
  challenge->ChallengeId = 5;
  EXPECT_TRUE(Drops().GetQuestLootTableItems(quest).All.empty());
}

TEST_F(DropCountersTest, MissingDataIsLoggedAndAnsweredWithNothing) {
  // One capture spans all three calls, so the final check also fixes the order of the messages and
  // that each appears once.
  test::LogCapture log;
  EXPECT_TRUE(Drops().GetQuestLootTableItems(quests::QuestData()).All.empty());
  // Replaces the fixture's counter definitions with an empty list, after which even "battle" has a
  // maximum of 0.
  sync.Put<GroupCounterDetailsCache>("[]");
  EXPECT_EQ(Drops().GetDropTableDefaultMax("battle"), 0);
  backend::GetCharacterDataResponse loaded;
  loaded.CharacterData = Share(backend::CharacterData());
  Drops().ProcessDropTableDetailsInitial(loaded);
  EXPECT_THAT(log.Texts(LogType::Error),
              testing::ElementsAre("LootDropTableService: Quest requirements is null! => aborting...",
                                   "LootDropTableService: _groupCounterDetails is Null or empty!",
                                   "LootDropTableService: Drop Data is null or empty! => aborting..."));
}

struct NoRoutes final : Object, IFindRoutes {
  // Gives back no routes and does not call the callback, which is enough here because the test
  // fills its row directly.
  Routes RoutesTo(const ItemData&, Callback<void()>) override { return {}; }
};

// A row that shows a dismantle indicator closes the tooltip that belongs to it, so that a tooltip opened for what the
// row showed before never stays over what it shows now.
TEST_F(DropCountersTest, AFindRowThatShowsAnIndicatorHidesItsTooltip) {
  container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
  container->Bind<data::UiAssetService>();
  container->Bind<NoRoutes>().As<IFindRoutes>();
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const Ref<ui::FindPanel> panel =
      engine::Instantiate<ui::FindPanel>("items/find_panel", canvas, {.InjectFrom = container.GetRef()});
  engine::SceneObject& row = *panel->Node().FindDescendant("row");
  const auto tooltip = [&](int i) { return row.FindDescendant(fmt::format("tooltip{}", i)); };
  // Both tooltips are given content first, as if the row had served another purpose before.
  for (int i = 1; i <= 2; ++i) tooltip(i)->GetComponent<ui::TooltipMolecule>()->SetData("Armour", "Dismantle it.");

  // Two categories fill two indicators, numbered from 1 in the scene, so the tooltips of both have
  // to be closed.
  row.GetComponent<ui::FindPanelObject>()->SetData(
      {.Type = FindPanelObjectType::Dismantle,
       .Header = "Dismantle",
       .DismantleCategories = {ItemCategory::Weapon, ItemCategory::Armour}});
  EXPECT_TRUE(row.FindDescendant("category2")->ActiveSelf());
  EXPECT_FALSE(tooltip(1)->ActiveSelf());
  EXPECT_FALSE(tooltip(2)->ActiveSelf());
}

}  // namespace
}  // namespace corvane::items
