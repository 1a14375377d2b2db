#include <gtest/gtest.h>

#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "game/app/analytics/analytics_controller.h"
#include "game/app/view_signals.h"
#include "game/backend/account/character_controller.h"
#include "game/backend/model/account_collections.h"
#include "game/backend/model/player_account.h"
#include "game/items/items_fixture.h"
#include "game/ui/header/header_signals.h"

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

// A tap slides the bar out and it goes back by itself; fresh numbers call that off, and it stays out until the next
// change of screen.
TEST_F(XpBarTest, FreshNumbersKeepTheBarOutUntilTheScreenChanges) {
  const Ref<engine::SceneObject> bar = engine::InstantiateText(
      R"(<Object with="XPBar" progress="bar" currentXp="current" nextLevelXp="next" moveSourcePosition="0 80"
                 moveDestinationPosition="0 0" moveTweenDuration="0.1" active="false">
           <Bar id="bar"/><Label id="current"/><Label id="next"/>
         </Object>)",
      {}, {.InjectFrom = container.GetRef()});
  const auto out = [&](double seconds) {
    loop.Seconds(seconds);
    return bar->ActiveSelf();
  };
  bus.Fire(ToggleXPBarSignal{});
  EXPECT_TRUE(out(2));
  EXPECT_FALSE(out(2));

  bus.Fire(ToggleXPBarSignal{});
  EXPECT_TRUE(out(1));
  Get<backend::ICharacterController>().Update();
  AnswerLast(R"({"characterData": {"level": 2, "balances": {"xp": 90}}, "secsToInstanceReset": 600})");
  EXPECT_TRUE(out(5));
  EXPECT_EQ(bar->FindDescendant("current")->GetComponent<engine::Label>()->Text(), "40");
  bus.Fire(app::ViewChangedSignal{});
  EXPECT_FALSE(out(0.5));
  bar->DestroyNow();
}

// At the highest level the header's small bar stays empty once that level has been seen, though nothing is needed.
TEST_F(XpBarTest, TheButtonsBarIsEmptyAtTheHighestLevel) {
  Get<backend::ICharacterController>().Update();
  AnswerLast(R"({"characterData": {"level": 10, "balances": {"xp": 900}}, "secsToInstanceReset": 600})");
  const Ref<engine::SceneObject> button =
      engine::InstantiateText(R"(<Object with="XPBarDisplayer" progress="bar"><Bar id="bar" value="0.5"/></Object>)",
                              {}, {.InjectFrom = container.GetRef()});
  Frames();
  const auto& bar = *button->FindDescendant("bar")->GetComponent<engine::Slider>();
  EXPECT_EQ(bar.Value(), 0.5f);
  Get<backend::ICharacterController>().Update();
  AnswerLast(R"({"characterData": {"level": 10, "balances": {"xp": 950}}, "secsToInstanceReset": 600})");
  EXPECT_EQ(bar.Value(), 0);
  button->DestroyNow();
}

}  // namespace
}  // namespace corvane::ui
