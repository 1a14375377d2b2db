/*
 * Exercises the real squad and equipment controllers together over a fake backend. Equipping
 * changes the squad in memory and marks it modified; a submission sends a request, which a test
 * answers with AnswerLast, and that answer may be adopted, be a refusal or arrive after further
 * edits. Inventory loads reach the same controllers, so several tests check that a reload leaves
 * units and fittings intact. Questions to the player appear as popup signals on the bus, and a
 * test presses their buttons by calling the handlers.
 */
#include "../items/items_fixture.h"
#include "game/guards/equipment/equipment_view.h"
#include "game/guards/equipment_controller.h"
#include "game/guards/guard_squad_controller.h"
#include "game/ui/popups/notice_popup_signal.h"
#include "support/log_capture.h"

namespace corvane::guards {
namespace {

using items::ItemCategory;
using items::ItemData;

struct SquadTest : test::ItemsFixture {
  // Guards 2 and 8 give the squad its two units, the second one locked. Weapon 3 exists twice at
  // level 9 and weapon 9 once each at levels 5 and 2, which the tests on free copies and
  // auto-equip rely on.
  static constexpr std::string_view Holdings = R"({
    "basic_items": [{"itemID": 3, "level": 9, "itemCount": 2}, {"itemID": 9, "level": 5, "itemCount": 1},
                    {"itemID": 9, "level": 2, "itemCount": 1}, {"itemID": 4, "level": 1, "itemCount": 1},
                    {"itemID": 5, "level": 1, "itemCount": 1}, {"itemID": 6, "level": 1, "itemCount": 1}],
    "unique_items": [{"itemID": 8, "itemCount": 0, "unlocked": false}, {"itemID": 2, "itemCount": 1, "unlocked": true},
                     {"itemID": 1, "itemCount": 1, "unlocked": true}]})";

  SquadTest() {
    container->Bind<test::OpenFeatures>().As<app::IFeatureController>();
    container->Bind<test::FakeTutorial>().As<tutorial::IFTUEController>();
    container->Bind<GuardSquadController>().As<ISquadController>();
    container->Bind<EquipmentController>().As<IEquipmentController>();
    // Resolving the controller here makes it exist before the inventory arrives in the next step.
    Equipment();
    LoadInventory(Holdings);
  }

  ISquadController& Squads() { return Get<ISquadController>(); }
  IEquipmentController& Equipment() { return Get<IEquipmentController>(); }
  // Looks the unit up in the controller's current squad on each call, so that a check made after
  // an answer does not read a replaced unit. A position out of range throws.
  Unit& UnitAt(std::size_t position) { return *Squads().Squad()->Units.at(position); }
  // Takes a piece from the catalogue by ID and level, without an EquipmentId, and fits it to the
  // current unit.
  void Equip(int id, int level) { Equipment().EquipItem(Catalogue().Complete({id, level})); }
  Callback<void(bool)> Record() {
    return {this, [this](bool result) { results.push_back(result); }};
  }

  /// The answer that stores the first guard with this weapon.
  static std::string Stored(int weaponId, int level) {
    // The "saved" ID sets a piece that came with an answer apart from one fitted locally, whose ID
    // starts with temp_.
    Unit unit{.Guard = ItemData{Guard}, .Weapon = ItemData{.Id = weaponId, .Level = level, .EquipmentId = "saved"}};
    return fmt::format(R"({{"currentSquad": {}}})",
                       ToJsonText(Squad{.Units = {Share(unit)}}, JsonStyle::Compact, {.Whole = true}));
  }

  std::vector<bool> results;
};

TEST_F(SquadTest, EveryGuardHasAUnitAndAGrantUnlocksOne) {
  EXPECT_EQ(UnitAt(0).Guard->Id, Guard);
  EXPECT_FALSE(UnitAt(1).HasUnlockedGuard());

  test::Heard<SquadChangedSignal> changes(bus);
  // The grant unlocks the unit that was waiting with a locked guard, and the squad change is
  // announced a single time.
  OnInventoryModified({{OtherGuard, 1, 1}});
  EXPECT_TRUE(UnitAt(1).HasUnlockedGuard());
  EXPECT_EQ(changes.All.size(), 1u);
}

TEST_F(SquadTest, TwoStoredUnitsOfOneGuardBecomeOneThoughTheyWearDifferentItems) {
  const test::LogCapture log;
  const auto character = MakeShared<backend::CharacterData>();
  character->InventoryData = FromJsonText<items::InventoryData>(Holdings);
  Squad stored;
  // Both units name the same guard, but the second has no weapon and an outdated fitting, so
  // comparing whole units would not reveal them as duplicates.
  stored.Units = {Share(Unit{.Index = 0, .Guard = ItemData{Guard}, .Weapon = ItemData{.Id = 9, .Level = 5}}),
                  Share(Unit{.Index = 1, .Guard = ItemData{.Id = Guard, .EquipmentId = "stale"}})};
  character->TemplateSquads = {Share(stored)};
  bus.Fire(character);

  const auto& units = Squads().Squad()->Units;
  EXPECT_EQ(std::ranges::count_if(units, [](const auto& unit) { return unit->Guard->Id == Guard; }), 1);
  // The duplicate is dropped and the other guard still has a unit of its own, which makes two; the
  // mismatch is logged as an error.
  EXPECT_EQ(units.size(), 2u) << "one unit a guard held";
  EXPECT_THAT(log.Texts(LogType::Error), testing::Contains(testing::HasSubstr("count mismatch")));
}

TEST_F(SquadTest, ReloadingTheInventoryLeavesTheSquadAlone) {
  Equip(Pilot, 1);
  // Reload sends a request and AnswerLast delivers the inventory; guard and pilot must come
  // through both steps without an error in the log.
  Inventory().Reload();
  AnswerLast(Holdings);
  EXPECT_TRUE(UnitAt(0).Guard && UnitAt(0).Pilot);
  EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

// The equipment screens rebuild the lists on every inventory change, the emptying that starts a load included.
struct RebuildingScreen final : Object, items::IInventoryObserver {
  explicit RebuildingScreen(IEquipmentController& equipment) : equipment(equipment) {}
  void UpdateInventory(const std::vector<ItemData>&) override { equipment.Reload(); }
  IEquipmentController& equipment;
};

TEST_F(SquadTest, ALoadSeenByAnOpenScreenLeavesTheSquadAlone) {
  Equip(Pilot, 1);
  // The screen makes the controller rebuild its lists in the middle of the load, while the
  // inventory is still empty, and the units must not lose their guards to that.
  const Owned<RebuildingScreen> screen = MakeOwned<RebuildingScreen>(Equipment());
  Inventory().Subscribe(*screen);
  Inventory().Reload();
  AnswerLast(Holdings);
  for (const auto& unit : Squads().Squad()->Units) EXPECT_TRUE(unit->Guard);
  EXPECT_TRUE(UnitAt(0).Pilot);
  Equipment().Reload();
  EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

// The answer to an upgrade was lost, and a later inventory holds the guard's next star in place of the fitted one.
TEST_F(SquadTest, AGuardUpgradedUnseenKeepsItsUnitAndFittings) {
  // This record links guard 2 to its next star 11, which is what tells an upgrade from one guard
  // lost and another gained.
  sync.Put<crafting::EquipmentCraftingDetailsCache>(
      R"([{"itemID": 2, "nextStarRatingID": 11}, {"itemID": 11, "isHighestStarRating": true}])");
  Equip(Pilot, 1);
  const std::size_t units = Squads().Squad()->Units.size();
  std::string upgraded(Holdings);
  // 13 is the length of the text searched for, which occurs once in the holdings, at the guard's
  // own entry.
  upgraded.replace(upgraded.find(R"({"itemID": 2,)"), 13, R"({"itemID": 11,)");
  Inventory().Reload();
  AnswerLast(upgraded);

  EXPECT_EQ(Squads().Squad()->Units.size(), units);
  for (const auto& unit : Squads().Squad()->Units) ASSERT_TRUE(unit->Guard);
  EXPECT_EQ(UnitAt(0).Guard->Id, GuardNextStar);
  EXPECT_TRUE(UnitAt(0).HasUnlockedGuard() && UnitAt(0).Pilot);
  EXPECT_TRUE(log.Texts(LogType::Error).empty());
}

TEST_F(SquadTest, TheTutorialFightsWithItsOwnSquad) {
  EXPECT_EQ(Squads().TutorialSquad(), Squads().Squad());
  dynamic_cast<test::FakeTutorial&>(Get<tutorial::IFTUEController>()).InProgress = true;
  // With the tutorial running the controller hands out a separate squad, whose first unit is
  // complete when locks are ignored.
  const Shared<Squad> squad = Squads().TutorialSquad();
  EXPECT_NE(squad, Squads().Squad());
  EXPECT_TRUE(squad->Units.at(0)->IsFullyEquippedLockedIrrelevant());
}

TEST_F(SquadTest, FittedCopiesAreNotFree) {
  Equip(Weapon, 9);
  EXPECT_EQ(UnitAt(0).Weapon->EquipmentId, "temp_0");
  // Two copies less the fitted one leave 1. After the second unit takes the other, weapon 3 is
  // gone from the free list and the fine weapon moves up to first place.
  EXPECT_EQ(Equipment().GetUnequippedItemsByCategory(ItemCategory::Weapon).at(0).Count, 1);
  Equipment().SetCurrentUnitIndex(1);
  Equip(Weapon, 9);
  EXPECT_EQ(Equipment().GetUnequippedItemsByCategory(ItemCategory::Weapon).at(0).Id, FineWeapon);
  EXPECT_TRUE(Squads().IsSquadModified());
}

TEST_F(SquadTest, AutoEquipTakesTheMostStarsThenTheHighestLevel) {
  int position = -1;
  ASSERT_TRUE(Equipment().CanUserEquipNewUnit(position));
  // CanUserEquipNewUnit has by now written the position of the unit to equip into the variable.
  Equipment().AutoEquipUnit(position).Forget();
  EXPECT_TRUE(UnitAt(0).IsFullyEquipped());
  // Weapon 3 has the higher level, 9, but fewer stars; of the two fine weapons, level 5 beats
  // level 2.
  EXPECT_EQ(UnitAt(0).Weapon->Id, FineWeapon);
  EXPECT_EQ(UnitAt(0).Weapon->Level, 5);
  // Unit 0 is full and unit 1 has a locked guard, so no unit is left to equip.
  EXPECT_FALSE(Equipment().CanUserEquipNewUnit(position));
  Frames();
  EXPECT_EQ(backend->Requests.size(), 1u);
}

TEST_F(SquadTest, AutoEquipIsDoneAtOnceWhileTheStoreRunsOn) {
  const Async<> fitting = Equipment().AutoEquipUnit(0);
  // The fitting counts as done before the backend has answered, so a caller that waits for it is
  // not held up by the store.
  EXPECT_TRUE(fitting.IsDone());
  EXPECT_TRUE(UnitAt(0).IsFullyEquipped());
  // The unit has no empty slot left: nothing more to store.
  EXPECT_TRUE(Equipment().AutoEquipUnit(0).IsDone());
  Frames();
  EXPECT_EQ(backend->Requests.size(), 1u);
  AnswerLast(Stored(FineWeapon, 5));
  EXPECT_EQ(UnitAt(0).Weapon->Id, FineWeapon);
}

TEST_F(SquadTest, AWornItemMovesOnlyWhenThePlayerAgrees) {
  test::Heard<ui::NoticePopupSignal> notices(bus);
  Equip(Weapon, 9);
  Equipment().SetCurrentUnitIndex(1);
  // The copy keeps the EquipmentId, which marks the piece as worn by unit 0 and so leads to the
  // question instead of an immediate move.
  Equipment().EquipItem(ItemData(*UnitAt(0).Weapon), Record());
  EXPECT_FALSE(UnitAt(1).Weapon);
  EXPECT_TRUE(results.empty());
  // Cancel stands on the left and Accept on the right, which reports the move alone, not also a refusal.
  EXPECT_EQ(notices.All.at(0).ButtonLeftData->LocalizedTextIdentifier, ui::ButtonTextId::Cancel);
  EXPECT_EQ(notices.All.at(0).ButtonRightData->LocalizedTextIdentifier, ui::ButtonTextId::Accept);
  EXPECT_TRUE(notices.All.at(0).NoDisposeButtonRight && !notices.All.at(0).NoDisposeButtonLeft);
  notices.All.at(0).ButtonRightData->OnClick();
  EXPECT_FALSE(UnitAt(0).Weapon);
  EXPECT_EQ(UnitAt(1).Weapon->EquipmentId, "temp_1");

  // Declining, closing, or fitting what the unit already wears changes nothing and says so.
  Equipment().SetCurrentUnitIndex(0);
  Equipment().EquipItem(ItemData(*UnitAt(1).Weapon), Record());
  notices.All.at(1).OnClose();
  Equipment().SetCurrentUnitIndex(1);
  Equipment().EquipItem(ItemData(*UnitAt(1).Weapon), Record());
  notices.All.at(2).OnClose();
  EXPECT_EQ(UnitAt(1).Weapon->EquipmentId, "temp_1");
  EXPECT_FALSE(UnitAt(0).Weapon);
  // A piece from the catalogue carries no fitting ID and one copy is still free, so it is fitted
  // without a question. The results read in order: accepted, closed, closed, fitted.
  Equipment().EquipItem(Catalogue().Complete({Weapon, 9}), Record());
  EXPECT_THAT(results, testing::ElementsAre(true, false, false, true));

  // The equipment screen asks the same with Accept on the left.
  Equipment().SetCurrentUnitIndex(0);
  Equipment().EquipItem(ItemData(*UnitAt(1).Weapon), Record(), IEquipmentController::AcceptSide::Left);
  const ui::NoticePopupSignal& screenAsks = notices.All.back();
  EXPECT_EQ(screenAsks.ButtonLeftData->LocalizedTextIdentifier, ui::ButtonTextId::Accept);
  EXPECT_TRUE(screenAsks.NoDisposeButtonLeft && !screenAsks.NoDisposeButtonRight);
  screenAsks.ButtonLeftData->OnClick();
  EXPECT_EQ(UnitAt(0).Weapon->Id, Weapon);
  EXPECT_FALSE(UnitAt(1).Weapon);
}

TEST_F(SquadTest, StrippingAUnitNamesItsNumberAndKeepsTheGuard) {
  test::Heard<ui::NoticePopupSignal> notices(bus);
  Equip(Weapon, 9);
  Equip(Pilot, 1);
  Equipment().UnequipAllItemsFromCurrentUnit(false);
  // AMOUNT carries the unit number as the player counts it, index 0 plus 1.
  const auto& notice = notices.All.at(0);
  EXPECT_EQ(notice.Subline, "Notices/stripUnitSubline");
  EXPECT_THAT(notice.LocaParams, testing::ElementsAre(std::pair<std::string, std::string>("AMOUNT", "1")));
  // A red reset with the warning's tint, and a green way back with the calm one; neither shows an icon.
  EXPECT_EQ(notice.ButtonLeftData->Background, ui::BackgroundColorType::Red);
  EXPECT_EQ(notice.ButtonLeftData->IconColor, ui::UIColors::Negative);
  EXPECT_EQ(notice.ButtonRightData->Background, ui::BackgroundColorType::Green);
  EXPECT_EQ(notice.ButtonRightData->IconColor, ui::UIColors::Positive);
  EXPECT_EQ(notice.ButtonRightData->Icon, ui::ButtonIconType::None);
  // Showing the notice strips nothing; that waits for the left button.
  EXPECT_TRUE(UnitAt(0).Weapon);
  notice.ButtonLeftData->OnClick();
  EXPECT_FALSE(UnitAt(0).Weapon);
  EXPECT_FALSE(UnitAt(0).Pilot);
  EXPECT_EQ(UnitAt(0).Guard->Id, Guard);
  EXPECT_TRUE(Squads().IsSquadModified());
}

TEST_F(SquadTest, AStoreKeepsTheEditsMadeWhileItWasUnderWay) {
  Equip(Weapon, 9);
  Squads().SubmitTemplateSquad(Squads().Squad());
  // The edit falls between request and answer. The answer describes the older weapon and must not
  // overwrite it, and the squad stays modified so that the edit can still be stored.
  Equip(FineWeapon, 5);
  AnswerLast(Stored(Weapon, 9));
  EXPECT_EQ(UnitAt(0).Weapon->Id, FineWeapon);
  EXPECT_TRUE(Squads().IsSquadModified());

  // No edit comes in between this time, so the answer is adopted: its "saved" ID replaces the
  // temporary one and the modified mark goes.
  Squads().SubmitTemplateSquad(Squads().Squad());
  AnswerLast(Stored(FineWeapon, 5));
  EXPECT_EQ(UnitAt(0).Weapon->EquipmentId, "saved");
  EXPECT_FALSE(Squads().IsSquadModified());
}

TEST_F(SquadTest, ARefusedItemIsTakenOffAndTheSquadSentOnceMore) {
  const auto refusal = R"({"response": {"invalid-unit-log": [{"unitIndex": 0, "additional": {"itemID": 3}}]}})";
  Equip(Weapon, 9);
  Squads().SubmitTemplateSquad(Squads().Squad(), Record());
  // The refusal names unit 0 and item 3. The controller removes that item and sends the squad
  // again by itself; a second refusal ends the attempt, so there are two requests and a single
  // report, which is true.
  AnswerLast(refusal);
  EXPECT_FALSE(UnitAt(0).Weapon);
  AnswerLast(refusal);
  EXPECT_EQ(backend->Requests.size(), 2u);
  EXPECT_THAT(results, testing::ElementsAre(true));
}

TEST_F(SquadTest, OnlyASavedBattleSquadIsNotSentAgain) {
  Equipment().AutoEquipUnit(0).Forget();
  // The placement is made on a clone, so IsPlaced on the controller's own unit shows whether the
  // formation was adopted after the answer.
  const Shared<Squad> formation = Squads().Squad()->Clone();
  formation->Units[0]->Locations[0] = {1, 2};

  Squads().SubmitBattleSquad(formation, Record());
  AnswerLast(R"({"squadSaved": false})");
  EXPECT_FALSE(UnitAt(0).IsPlaced());
  Squads().SubmitBattleSquad(formation, Record());
  AnswerLast(R"({"squadSaved": true})");
  EXPECT_TRUE(UnitAt(0).IsPlaced());

  // The formation equals the one just saved, so nothing is sent and the callback still hears true.
  const std::size_t sent = backend->Requests.size();
  Squads().SubmitBattleSquad(formation, Record());
  Frames();
  EXPECT_EQ(backend->Requests.size(), sent);
  EXPECT_THAT(results, testing::ElementsAre(false, true, true));
}

TEST_F(SquadTest, TheTutorialsSecondUnitGetsTheFirstFreeItemsAndLosesItsGuard) {
  // The first unit takes the sole armour, which sets up the empty slot checked below.
  Equip(Armour, 1);
  EquipmentView::PopulateSecondUnit(*Squads().Squad(), Equipment());
  const Unit& second = UnitAt(1);
  EXPECT_FALSE(second.Guard);
  // The first of equals in the free list, not the best; armour has no spare copy left, so its slot stays empty.
  EXPECT_EQ(second.Weapon->Id, Weapon);
  EXPECT_EQ(second.Weapon->Level, 9);
  EXPECT_FALSE(second.Armor);
  EXPECT_EQ(second.Core->Id, Core);
  EXPECT_EQ(second.Sensor->Id, Sensor);
  EXPECT_EQ(second.Pilot->Id, Pilot);
  // The fitted items are no longer free, and the first unit keeps what it wore.
  EXPECT_EQ(Equipment().GetUnequippedItemsByCategory(ItemCategory::Weapon).at(0).Count, 1);
  EXPECT_EQ(UnitAt(0).Guard->Id, Guard);
  EXPECT_EQ(UnitAt(0).Armor->Id, Armour);

  // The lone squad holds the same unit object and not a clone, so a guard taken from it by mistake
  // would be missing in UnitAt(0) as well.
  const Shared<Squad> alone = MakeShared<Squad>(Squad{.Units = {Squads().Squad()->Units.at(0)}});
  EquipmentView::PopulateSecondUnit(*alone, Equipment());
  EXPECT_EQ(UnitAt(0).Guard->Id, Guard);
}

}  // namespace
}  // namespace corvane::guards
