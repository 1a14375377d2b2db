#include "../../items/items_fixture.h"
#include "engine/scene/bindings.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/economy/rewards/reward_asset_service.h"
#include "game/ui/popups/base_popup.h"
#include "game/ui/rewards/reward_popup.h"
#include "support/log_capture.h"
#include "support/silent_audio.h"

namespace corvane::economy {
namespace {

struct RewardPopupsTest : test::ItemsFixture {
  RewardPopupsTest() {
    BindPlayerServices();
    container->Bind<test::SilentAudio>().As<test::SilentAudio, app::IAudioController>();
    container->Bind<test::OpenFeatures>().As<app::IFeatureController>();
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
    container->Bind<RewardAssetService>().As<IRewardAssetService>();
    engine::BindTemplateFactory<ui::RewardEntry::Factory>(*container, "rewards/entry");
  }
};

// The reward popup and the level-up both fade in over a quarter of a second, and the level-up leaves as slowly.
TEST_F(RewardPopupsTest, FadeInOverAQuarterOfASecond) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  for (const char* name : {"rewards/reward_popup", "rewards/leveling_popup"}) {
    SCOPED_TRACE(name);
    const Ref<engine::SceneObject> popup = engine::Instantiate(name, canvas, {.InjectFrom = container.GetRef()});
    const auto& group = *popup->GetComponent<engine::CanvasGroup>();
    popup->GetComponent<ui::BasePopup>()->Open({});
    loop.Seconds(0.17);
    EXPECT_GT(group.Alpha(), 0.5f);
    EXPECT_LT(group.Alpha(), 0.9f);
    loop.Seconds(0.1);
    EXPECT_EQ(group.Alpha(), 1);
    popup->DestroyNow();
  }
}

TEST_F(RewardPopupsTest, TheLevelUpFadesOutOverAQuarterOfASecond) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const Ref<engine::SceneObject> popup =
      engine::Instantiate("rewards/leveling_popup", canvas, {.InjectFrom = container.GetRef()});
  const auto& group = *popup->GetComponent<engine::CanvasGroup>();
  popup->GetComponent<ui::BasePopup>()->Open({});
  loop.Seconds(0.3);
  ASSERT_TRUE(popup->SendMessage("Dismiss"));
  loop.Seconds(0.17);
  ASSERT_TRUE(popup);
  EXPECT_GT(group.Alpha(), 0.1f);
  EXPECT_LT(group.Alpha(), 0.5f);
  loop.Seconds(0.1);
  EXPECT_FALSE(popup);
}

// The popup animates only while its entries leave: a popup without a fade of its own plays their disappear groups as
// it closes, deaf to taps, and is gone once the longest has ended. The reveal is no animation of the sequencer's.
TEST_F(RewardPopupsTest, OnlyTheEntriesLeavingCountAsAnimating) {
  const Ref<engine::SceneObject> canvas = loop.Build("<Canvas/>");
  const Ref<engine::SceneObject> object = engine::InstantiateText(R"(
    <Column with="RewardPopup UIAnimationSequencer" uiAnimationSequencer="." rewardDelay="0.1">
      <Include template="rewards/_xp_bar" id="rewardXpBar"/>
      <Row id="middleRow"/>
      <ScrollRow id="scroll"><Row id="topRow"/></ScrollRow>
    </Column>)",
                                                                  canvas, {.InjectFrom = container.GetRef()});
  auto& popup = *object->GetComponent<ui::RewardPopup>();
  const test::LogCapture log;
  popup.Open({});
  popup.Show({.Rewards = {Share(items::CurrencyReward("credits", 10)), Share(items::CurrencyReward("sparks", 250))}});
  loop.Frames(2);
  EXPECT_TRUE(popup.IsRevealing());
  EXPECT_FALSE(popup.IsAnimating());
  // The first entry, the later of equals, shows its whole amount at once; every entry sounds the same once it has
  // appeared.
  std::vector<std::string> shown;
  for (const auto& label : object->GetComponentsInChildren<engine::Label>()) shown.push_back(label->Text());
  EXPECT_THAT(shown, testing::Contains(testing::HasSubstr("250")));
  loop.Seconds(0.5);
  ASSERT_FALSE(popup.IsRevealing());
  EXPECT_THAT(Get<test::SilentAudio>().Clips, testing::ElementsAre("reward", "reward"));

  ASSERT_TRUE(object->SendMessage("Dismiss"));
  loop.Frames(2);
  EXPECT_TRUE(popup.IsAnimating());
  popup.OnBackgroundClicked();
  EXPECT_TRUE(popup.IsAnimating());
  loop.Seconds(0.1);
  EXPECT_TRUE(popup.IsAnimating());
  const auto& faded = *object->GetComponentsInChildren<engine::CanvasGroup>().front();
  EXPECT_LT(faded.Alpha(), 1);
  loop.Seconds(0.2);
  EXPECT_FALSE(object);
  EXPECT_THAT(log.Texts(LogType::Error), testing::IsEmpty());
}

}  // namespace
}  // namespace corvane::economy
