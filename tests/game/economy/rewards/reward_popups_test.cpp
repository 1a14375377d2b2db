#include "../../items/items_fixture.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/local_database.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/ui/popups/base_popup.h"
#include "support/silent_audio.h"

namespace corvane::economy {
namespace {

struct RewardPopupsTest : test::ItemsFixture {
  RewardPopupsTest() {
    BindPlayerServices();
    container->Bind<test::SilentAudio>().As<app::IAudioController>();
    container->Bind<test::OpenFeatures>().As<app::IFeatureController>();
    container->Bind<data::DatabaseController>(data::LocalDatabase::Load()).As<data::IDatabaseController>();
    container->Bind<data::UiAssetService>();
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

}  // namespace
}  // namespace corvane::economy
