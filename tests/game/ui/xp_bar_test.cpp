#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/model/account_collections.h"
#include "game/backend/model/player_account.h"
#include "game/items/items_fixture.h"

namespace corvane::ui {
namespace {

// Level 2 starts at 50 experience and level 3 at 130: the second level spans 80.
struct XpBarTest : test::ItemsFixture {
  XpBarTest() {
    sync.Put<backend::LevelRequirementsCache>(
        R"([{"type":"level","level":2,"xpReq":50},{"type":"level","level":3,"xpReq":130}])");
    container->Bind<test::SilentAnalyticsPlayer>().As<app::IAnalyticsPlayer>();
    container->Bind<app::AnalyticsController>().As<app::IAnalyticsController>();
    container->Bind<backend::CharacterController>().As<backend::ICharacterController, IInitializable>();
    dynamic_cast<IInitializable&>(Get<backend::ICharacterController>()).Initialize();
    bus.Fire(FromJsonText<Shared<backend::PlayerAccount>>(
        R"({"playerID": "me", "activeInstance": "north", "playerInstances": {"north": {"playerLevel": 2,
            "maxLevel": 10}}, "playerDoc": {"activeInstance": "north"}})"));
    AnswerLast(R"({"characterData": {"level": 2}, "secsToInstanceReset": 600})");
  }

  /// The bar's two numbers once the player has that much experience in all.
  std::string Shown(std::int64_t experience) {
    Get<backend::ICharacterController>().Update();
    AnswerLast(fmt::format(
        R"({{"characterData": {{"level": 2, "balances": {{"xp": {}}}}}, "secsToInstanceReset": 600}})", experience));
    const Ref<engine::SceneObject> bar = engine::InstantiateText(
        R"(<Object with="XPBar" progress="bar" currentXp="current" nextLevelXp="next" moveSourcePosition="0 0"
                   moveDestinationPosition="0 0"><Bar id="bar"/><Label id="current"/><Label id="next"/></Object>)",
        {}, {.InjectFrom = container.GetRef()});
    Frames();
    const std::string shown = bar->FindDescendant("current")->GetComponent<engine::Label>()->Text() + "/" +
                              bar->FindDescendant("next")->GetComponent<engine::Label>()->Text();
    bar->DestroyNow();
    return shown;
  }
};

// Before a level-up arrives the experience can run past what the level needs: the bar reads "80/80", never "105/80".
TEST_F(XpBarTest, NeverReadsMoreThanItsEnd) {
  EXPECT_EQ(Shown(90), "40/80");
  EXPECT_EQ(Shown(130), "80/80");
  EXPECT_EQ(Shown(155), "80/80");
}

}  // namespace
}  // namespace corvane::ui
