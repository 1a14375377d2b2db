#include "game/battle/playback/battle_resource_handler.h"

#include <gmock/gmock.h>

#include "../../items/items_fixture.h"
#include "game/battle/flow/model/battle_collections.h"
#include "game/battle/playback/battle_field.h"
#include "game/battle/playback/guard_object.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/guards/i_guard_loading_service.h"
#include "support/guard_loading_stub.h"

namespace corvane::battle {
namespace {

using guards::Unit;

/// Makes a bare guard that fires the given shot for every request.
struct GuardMaker final : test::GuardLoadingStub {
  using GuardLoadingStub::Get;
  Async<Guard> Get(items::GSItem, Setup) override { co_return Make(); }
  Async<Guard> Get(items::ItemData, Setup) override { co_return Make(); }

  Guard Make() const {
    const auto guard = engine::InstantiateText("<GuardObject/>")->GetComponent<GuardObject>();
    guard->StandardShotID = Shot;
    return guard;
  }

  int Shot = 0;
};

/// A battlefield of six slots a side, and the handler that places a record's squads on it.
struct BattleResourceHandlerTest : test::ItemsFixture {
  BattleResourceHandlerTest() {
    BindPlayerServices();
    auto database = data::LocalDatabase::Load();
    guards.Shot = database.GetCollection<data::BattleEffectBasicMeta>().at(0).Id;
    container->Bind<data::DatabaseController>(std::move(database)).As<data::IDatabaseController>();
    container->BindInstance<guards::IGuardLoadingService>(guards);
    container->Bind<BattleResourceHandler>().As<IBattleResourceHandler>();

    std::string slots;
    for (int i = 0; i < 6; ++i) {
      slots += fmt::format(R"(<Include template="battle/_tile" id="a{0}"/>)", i);
      slots += fmt::format(R"(<Include template="battle/_tile" id="d{0}" opponent="true"/>)", i);
    }
    field = engine::InstantiateText(
                fmt::format(R"(<BattleField friendlySlots="a0 a1 a2 a3 a4 a5" enemySlots="d0 d1 d2 d3 d4 d5">
                                 <Object id="cameraContainer"/><TimelineController id="timelineController"/>{}
                               </BattleField>)",
                            slots))
                ->GetComponent<BattleField>();
  }

  static Shared<guards::Squad> OneUnitAt(int row, int column) {
    auto unit = Share(Unit{.Guard = items::ItemData{.Id = Guard, .Unlocked = true}});
    unit->Locations.emplace(0, guards::Location{.Row = row, .Column = column});
    return Share(guards::Squad{.Units = {unit}});
  }

  Async<> Load(int attackerGrid, guards::Location attacker, int defenderGrid, guards::Location defender) {
    auto record = MakeShared<BattleData>();
    record->BattleSetUpData = {.AttackerGrid = attackerGrid,
                               .DefenderGrid = defenderGrid,
                               .AttackingSquad = OneUnitAt(attacker.Row, attacker.Column),
                               .DefendingSquad = OneUnitAt(defender.Row, defender.Column)};
    auto loading = Get<IBattleResourceHandler>().LoadBattleAsync(record);
    Frames();
    return loading;
  }

  /// The name of the slot that a side's first guard stands on.
  std::string SlotOfFirst(const IBattleResourceHandler::Squad& squad) const {
    return squad.empty() || !squad[0] ? "" : squad[0]->Node().GetParent()->Name();
  }

  GuardMaker guards;
  Ref<BattleField> field;
};

// The slots run column by column, as many to a column as the side's grid has rows: the grid that the record names,
// or else the first synced grid. A document without an id is no grid.
TEST_F(BattleResourceHandlerTest, EachSideStandsOnTheSlotsOfItsOwnGridsRows) {
  sync.Put<GridsCache>(R"([{"gridID": 0, "rowCount": 1},
      {"_id": {"$oid": "a"}, "gridID": 4, "rowCount": 2, "colCount": 3},
      {"_id": {"$oid": "b"}, "gridID": 0, "rowCount": 3, "colCount": 2}])");
  auto& resources = Get<IBattleResourceHandler>();

  ASSERT_TRUE(Load(0, {.Row = 2, .Column = 1}, 7, {.Row = 1, .Column = 2}).Succeeded());
  EXPECT_EQ(SlotOfFirst(resources.FriendlySquad()), "a5") << "grid 0 has three rows";
  EXPECT_EQ(SlotOfFirst(resources.EnemySquad()), "d5") << "no grid 7, so the first grid's two rows";
  EXPECT_EQ(resources.EnemySquad()[0]->LocationInt, 5);
  resources.CacheGuards();

  ASSERT_TRUE(Load(4, {.Row = 1, .Column = 0}, 0, {.Row = 0, .Column = 1}).Succeeded());
  EXPECT_EQ(SlotOfFirst(resources.FriendlySquad()), "a1");
  EXPECT_EQ(SlotOfFirst(resources.EnemySquad()), "d3");
}

// A cell past the battlefield's slots, or a battle without any grid, fails the load.
TEST_F(BattleResourceHandlerTest, ACellWithoutASlotOrABattleWithoutAGridFailsTheLoad) {
  EXPECT_FALSE(Load(0, {}, 0, {}).Succeeded()) << "no grid";

  sync.Put<GridsCache>(R"([{"_id": {"$oid": "a"}, "gridID": 4, "rowCount": 2, "colCount": 3}])");
  EXPECT_TRUE(Load(4, {.Row = 1, .Column = 2}, 4, {}).Succeeded());
  Get<IBattleResourceHandler>().CacheGuards();
  EXPECT_FALSE(Load(4, {.Row = 0, .Column = 3}, 4, {}).Succeeded()) << "slot 6 of six";
}

}  // namespace
}  // namespace corvane::battle
