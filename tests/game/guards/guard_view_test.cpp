#include "game/guards/screen/guard_view.h"

#include "equipment_fixture.h"
#include "game/guards/model/squad.h"
#include "game/guards/screen/guard_view_shard_panel.h"
#include "game/items/find/find_item_service.h"
#include "game/items/find/find_routes.h"
#include "game/items/loot_drop_table_service.h"
#include "game/items/model/item_collections.h"
#include "game/ui/find/find_panel.h"
#include "support/log_capture.h"

namespace corvane::guards {
namespace {

struct GuardViewTest : test::EquipmentFixture {
  GuardViewTest() {
    container->Bind<items::LootDropTableService>().As<items::LootDropTableService, items::ILootDropTableService>();
    container->Bind<items::FindItemService>();
    container->Bind<items::FindRoutes>().As<items::FindRoutes, items::IFindRoutes>();
    container->Bind<ui::SharedFindPanel>(Canvas);
    Get<IEquipmentController>();
    LoadInventory(R"({"unique_items": [
      {"itemID": 2, "itemCount": 1, "unlocked": true}, {"itemID": 8, "itemCount": 1, "unlocked": false}]})");
    Get<ISquadController>().Squad()->SignatureUnitIndex = 0;
    View = engine::Instantiate<GuardView>("guards/guard_view", Canvas, {.InjectFrom = *container});
    View->Initialize();
    View->Load({});
    Frames();
  }

  Squad& Squad() { return *Get<ISquadController>().Squad(); }
  GuardViewShardPanel& ShardPanel() {
    return *View->Node().GetComponentInChildren<GuardViewShardPanel>(engine::Inactive::Include);
  }

  Ref<GuardView> View;
};

// Without a guard to work on, neither an unlock nor an upgrade goes out, and each says why.
TEST_F(GuardViewTest, AnUnlockOrUpgradeWithoutAGuardIsRefusedAndLogged) {
  Squad().SignatureUnit()->Guard.reset();
  const test::LogCapture log;
  ShardPanel().OnUnlock(items::TransactionRequestPermission::Create());
  ShardPanel().OnUpgrade(items::TransactionRequestPermission::Create());
  Frames();
  EXPECT_EQ(log.Texts(LogType::Error),
            (std::vector<std::string>{"GuardView: Unlock, guard is null!", "GuardView: Current unit is null!"}));
  EXPECT_TRUE(backend->Requests.empty());
}

// An upgrade answered without the new guard is logged, and neither celebrates nor changes the unit.
TEST_F(GuardViewTest, AnUpgradeAnsweredWithoutTheNewGuardIsLoggedAndChangesNothing) {
  const test::LogCapture log;
  ShardPanel().OnUpgrade(items::TransactionRequestPermission::Create());
  Frames();
  ASSERT_FALSE(backend->Requests.empty());
  AnswerLast("{}");
  EXPECT_EQ(log.Texts(LogType::Error),
            std::vector<std::string>{"GuardView: GuardView: OnItemUpgraded: Upgrading went horribly wrong! :("});
  EXPECT_FALSE(View->Node().FindDescendant("celebration")->ActiveSelf());
  EXPECT_EQ(Squad().SignatureUnit()->Guard->Id, Guard);
}

// A locked guard is shown in place of the signature unit, which comes back when the screen is left; when its guard
// changed meanwhile, that is logged, and the unit comes back all the same.
TEST_F(GuardViewTest, TheUnitBeforeALockedGuardComesBackAndAChangedOneIsLogged) {
  for (const bool changed : {false, true}) {
    SCOPED_TRACE(changed);
    View->Load(GuardViewOnLoadParams{Squad().Units[1]});
    Frames();
    ASSERT_EQ(Squad().SignatureUnitIndex, 1);
    if (changed) Squad().Units[0]->Guard->Id = GuardNextStar;
    const test::LogCapture log;
    View->Dispose();
    loop.Seconds(1);
    EXPECT_EQ(Squad().SignatureUnitIndex, 0);
    const std::vector<std::string> errors{"GuardView: Error returning stashed unit: guardId mismatch! (11 vs 2)",
                                          "GuardView: Unit indexes: StashedId 0, current signature unit guard id: 0"};
    EXPECT_EQ(log.Texts(LogType::Error), changed ? errors : std::vector<std::string>());
  }
}

}  // namespace
}  // namespace corvane::guards
